"""The two outside programs: espeak-ng for Mandarin speech and sox for filters and encoding.

Signals travel through sox as raw 32-bit floats on pipes, so nothing is quantised between steps.
sox runs with -R (repeatable) so its output is the same on every run.
"""
import array
import os
import subprocess
import sys
import tempfile
import wave
from shutil import which

from synth import RATE


def require(program):
    if which(program) is None:
        sys.exit(f"{program} is missing: apt-get install -y espeak-ng sox libsox-fmt-all")


def _run(command, data=None):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result


def _raw(channels, rate):
    return ["-t", "raw", "-e", "floating-point", "-b", "32", "-c", str(channels), "-r", str(rate)]


def _floats(data):
    out = array.array("f")
    out.frombytes(data)
    return out.tolist()


def sox(x, effects, rate=RATE, channels=1):
    """Runs interleaved samples through a sox effect chain and returns the result."""
    command = (["sox", "-R", "-V1"] + _raw(channels, rate) + ["-"] + _raw(channels, rate) + ["-"]
               + list(effects))
    return _floats(_run(command, array.array("f", x).tobytes()).stdout)


def speak(pinyin, speed, pitch, voice="cmn-latn-pinyin"):
    """Mandarin speech at RATE from tone-numbered pinyin.

    Debian's Mandarin dictionary lacks common characters (杀, 敌, 来 are spelt out letter by
    letter), so the lines are given as pinyin, which the same voice reads reliably.
    """
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "line.wav")
        _run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-a", "180",
              "-w", path, pinyin])
        return read(path, 1, RATE)


def read(path, channels, rate):
    """A sound file's samples (interleaved), converted to the given channels and rate."""
    return _floats(_run(["sox", "-R", "-V1", path] + _raw(channels, rate) + ["-"]).stdout)


def write_wav(path, x, rate=RATE):
    """16-bit PCM mono; values are clamped, rounding is plain (no dither, so runs repeat)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in x))
    if sys.byteorder != "little":
        frames.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames.tobytes())


def write_ogg(path, left, right, rate, quality):
    """Stereo Ogg Vorbis through sox (-R also fixes the stream serial, so the bytes repeat)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    interleaved = [0.0] * (2 * len(left))
    interleaved[0::2] = left
    interleaved[1::2] = right
    data = array.array("f", interleaved).tobytes()
    _run(["sox", "-R", "-V1"] + _raw(2, rate) + ["-", "-C", str(quality), path], data)
