"""Speaks each `Name: text` of a file into FOLDER/Name.wav, as heard over a field radio.

usage: speak.py ESPEAK VOICE LINES FOLDER
"""

import array
import io
import math
import pathlib
import subprocess
import sys
import wave

WORDS_A_MINUTE = 160
PITCH = 32
LOW_HERTZ = 250
HIGH_HERTZ = 3200
DRIVE = 1.6
PEAK = 0.6 * 32767


def synthesise(espeak, voice, text):
    command = [espeak, "-v", voice, "-s", str(WORDS_A_MINUTE), "-p", str(PITCH), "-b", "1", "-z", "--stdout"]
    spoken = subprocess.run(command, input=text.encode(), stdout=subprocess.PIPE, check=True).stdout
    with wave.open(io.BytesIO(spoken)) as clip:
        return clip.getframerate(), array.array("h", clip.readframes(len(spoken)))


def low_pass(samples, hertz, rate):
    share = 1 - math.exp(-2 * math.pi * hertz / rate)
    level = 0
    return [level := level + share * (sample - level) for sample in samples]


def over_radio(samples, rate):
    band = [sample - bass for sample, bass in zip(samples, low_pass(samples, LOW_HERTZ, rate))]
    band = low_pass(band, HIGH_HERTZ, rate)
    gain = DRIVE / max(map(abs, band))
    scale = PEAK / math.tanh(DRIVE)
    return array.array("h", [round(scale * math.tanh(gain * sample)) for sample in band])


def main(espeak, voice, lines, folder):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for line in pathlib.Path(lines).read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        name, text = line.split(": ", 1)
        rate, samples = synthesise(espeak, voice, text)
        with wave.open(str(folder / f"{name}.wav"), "wb") as clip:
            clip.setparams((1, 2, rate, 0, "NONE", ""))
            clip.writeframes(over_radio(samples, rate).tobytes())


if __name__ == "__main__":
    main(*sys.argv[1:])
