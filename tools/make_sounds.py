#!/usr/bin/env python3
"""Synthesises the game's own music loops and sound effects into assets/sounds/ (WAV, mono).

Run it after changing a tune:  python3 tools/make_sounds.py assets/sounds
"""
import math
import struct
import sys
import wave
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


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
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
    print(f"sounds written to {out}")


if __name__ == "__main__":
    main()
