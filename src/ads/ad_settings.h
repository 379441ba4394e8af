#pragma once

namespace QuillonStudio {

// The mediation layer's configuration vocabulary, numbered from 0 in this order.
enum class AdShowMechanism { Priority, RoundRobin };
enum class BannerAdSize { StandardBanner, LargeBanner, SmartBanner };
enum class BannerAdPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
enum class Platform { Google, Apple };
enum class SceneName { MainMenu, LevelSelection, PlayerSelection, Gameplay, Loading, ExtraScene1, ExtraScene2, ExtraScene3 };

}  // namespace QuillonStudio
