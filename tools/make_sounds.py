#!/usr/bin/env python3
"""Synthesises the game's own music loops and sound effects into assets/sounds/ (WAV, mono).

Every clip a scene file names gets a sound: its kind (pop, chime, whoosh, tick, ...) is chosen by
words in its name, its pitch by the name itself, so the same name always sounds the same.
Run it after adding clips to scenes:  python3 tools/make_sounds.py assets/sounds scenes
"""
import json
import math
import random
import struct
import sys
import wave
import zlib
from pathlib import Path

RATE = 22050


def note(freq, seconds, volume=0.3, decay=3.0):
    """A soft bell-like tone: a sine with a quiet octave, fading out."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t * 60) * math.exp(-decay * t)
        s = math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(4 * math.pi * freq * t)
        out.append(volume * env * s / 1.25)
    return out


def mix_at(track, sound, start):
    for i, s in enumerate(sound):
        j = start + i
        if j < len(track):
            track[j] += s


def hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def loop(chords, beat=0.25, beats_per_chord=8):
    """An arpeggio over the chords, laid so that its end runs into its start."""
    length = int(RATE * beat * beats_per_chord * len(chords))
    track = [0.0] * length
    for c, chord in enumerate(chords):
        for b in range(beats_per_chord):
            start = int(RATE * beat * (c * beats_per_chord + b))
            pitch = chord[b % len(chord)] + (12 if b >= 4 else 0)
            mix_at(track, note(hz(pitch), beat * 3, 0.22), start)
        mix_at(track, note(hz(chord[0] - 12), beat * beats_per_chord, 0.18, 1.0), int(RATE * beat * c * beats_per_chord))
    return track


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def tone_sweep(f0, f1, seconds, volume=0.3):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (f0 + (f1 - f0) * t) / RATE
        env = min(1.0, i / (RATE * 0.01)) * (1 - t) ** 2
        out.append(volume * env * math.sin(phase))
    return out


def noise(seconds, volume=0.25, seed=1, smooth=0.85):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(n):
        t = i / n
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        env = math.sin(math.pi * t)
        out.append(volume * 3 * env * last)
    return out


def arpeggio(pitches, gap, length, volume=0.3, decay=4.0):
    track = [0.0] * int(RATE * (gap * len(pitches) + length))
    for k, p in enumerate(pitches):
        mix_at(track, note(hz(p), length, volume, decay), int(RATE * gap * k))
    return track


# Clip kinds by the words their names carry, first match wins.
KINDS = [
    (("wrong", "error", "fail"), lambda b: tone_sweep(hz(b - 12), hz(b - 17), 0.45)),
    (("win", "fanfare", "claim", "coin", "reward", "verdict", "score", "result", "star"),
     lambda b: arpeggio([b, b + 4, b + 7, b + 12], 0.08, 0.5)),
    (("chime", "sparkle", "magic", "appear", "open", "show"), lambda b: arpeggio([b + 12, b + 19, b + 24], 0.06, 0.6)),
    (("whoosh", "slide", "move", "entry", "leave", "arrive", "swipe", "page", "scan", "pull"),
     lambda b: noise(0.35, seed=b + 100, smooth=0.6 + (b % 5) * 0.05)),
    (("pour", "water", "splash", "wash", "wipe", "sponge", "rub", "spray", "blend", "juice"),
     lambda b: noise(0.8, 0.2, seed=b + 200, smooth=0.9)),
    (("tick", "clock", "timer", "beep", "hum", "heart", "ekg"), lambda b: arpeggio([b + 24, b + 24], 0.25, 0.06, 0.25, 30)),
    (("drop", "plop", "bin", "knife", "cut", "chop", "plate", "pad", "in", "down", "up", "close"),
     lambda b: tone_sweep(hz(b + 5), hz(b - 7), 0.18)),
]


def effect_for(name):
    base = zlib.crc32(name.encode()) % 12 - 3  # a pitch from the name
    words = name.lower()
    for keys, make in KINDS:
        if any(k in words for k in keys):
            return make(base)
    return arpeggio([base + 7, base + 12], 0.05, 0.25, 0.3, 8)  # a soft pop


def scene_clips(scenes):
    clips = set()
    for file in Path(scenes).rglob("*.json"):
        def walk(node):
            if isinstance(node, dict):
                sound = node.get("sound")
                if isinstance(sound, dict) and isinstance(sound.get("clip"), str):
                    clips.add(sound["clip"])
                for v in node.values():
                    walk(v)
            elif isinstance(node, list):
                for v in node:
                    walk(v)
        walk(json.loads(file.read_text()))
    return clips


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
    scenes = Path(sys.argv[2] if len(sys.argv) > 2 else "scenes")
    out.mkdir(parents=True, exist_ok=True)
    # Semitones from A4: C major, A minor, F major, G major and relatives.
    C, Am, F, G = [3, 7, 10, 15], [0, 3, 7, 12], [-4, 0, 3, 8], [-2, 2, 5, 10]
    Dm, Em = [5, 8, 12, 17], [7, 10, 14, 19]
    write(out / "music_story.wav", loop([C, Am, F, G]))
    write(out / "music_activity.wav", loop([F, G, Em, Am], beat=0.2))
    write(out / "music_extra.wav", loop([Am, Dm, G, C], beat=0.3))
    write(out / "music_settings.wav", loop([C, F, Am, G], beat=0.28))
    pop = [0.0] * int(RATE * 0.35)
    for k, p in enumerate([3, 7, 10, 15]):
        mix_at(pop, note(hz(p + 12), 0.2, 0.3, 12), int(RATE * 0.04 * k))
    write(out / "card_pop.wav", pop)
    chime = [0.0] * int(RATE * 1.4)
    for k, p in enumerate([15, 19, 22, 27]):
        mix_at(chime, note(hz(p), 1.0, 0.3, 3.5), int(RATE * 0.09 * k))
    write(out / "story_chime.wav", chime)
    made = {"music_story", "music_activity", "music_extra", "music_settings", "card_pop", "story_chime"}
    for clip in sorted(scene_clips(scenes) - made):
        if "/" in clip or clip.startswith("."):
            continue
        write(out / f"{clip}.wav", effect_for(clip))
    print(f"sounds written to {out}")


if __name__ == "__main__":
    main()
