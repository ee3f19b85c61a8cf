"""Shared measures of the generated sounds, all taken by ffmpeg or on what ffmpeg decodes:
decoding to float samples, the average spectrum's centre, EBU R128 loudness with and without
a phone speaker, and the peak."""

import cmath
import math
import re
import struct
import subprocess

RATE = 44100

# A phone's small speaker passes little under 400 Hz: a fourth-order (24 dB/octave) high-pass,
# two second-order Butterworth sections.
PHONE_SPEAKER = "highpass=f=400:p=2,highpass=f=400:p=2"


def decode(path, channels=1):
    """The file's samples as floats, mixed down to `channels`, at RATE."""
    raw = subprocess.run(
        ["ffmpeg", "-v", "error", "-i", str(path), "-f", "f32le", "-ac", str(channels), "-ar", str(RATE), "-"],
        check=True, capture_output=True).stdout
    return list(struct.unpack(f"<{len(raw) // 4}f", raw))


def _fft(values):
    n = len(values)
    data = list(values)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j ^= bit
        if i < j:
            data[i], data[j] = data[j], data[i]
    length = 2
    while length <= n:
        step = cmath.exp(-2j * math.pi / length)
        half = length // 2
        twiddles = [step ** k for k in range(half)]
        for start in range(0, n, length):
            for k in range(half):
                odd = data[start + k + half] * twiddles[k]
                data[start + k + half] = data[start + k] - odd
                data[start + k] += odd
        length <<= 1
    return data


def spectral_centre(samples, size=4096):
    """Centre of the power spectrum averaged over Hann windows of `size`, half overlapping."""
    hann = [0.5 - 0.5 * math.cos(2 * math.pi * i / (size - 1)) for i in range(size)]
    power = [0.0] * (size // 2)
    for start in range(0, max(len(samples), 1), size // 2):
        frame = [hann[i] * samples[start + i] if start + i < len(samples) else 0.0 for i in range(size)]
        for k, value in enumerate(_fft(frame)[: size // 2]):
            power[k] += abs(value) ** 2
    total = sum(power)
    return sum(k * RATE / size * p for k, p in enumerate(power)) / total if total else 0.0


def _ffmpeg_report(path, filters):
    return subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", str(path), "-af", filters, "-f", "null", "-"],
                          capture_output=True, text=True).stderr


def loudest_momentary(path, phone=False):
    """The loudest 400 ms (EBU R128 momentary loudness) in LUFS; the sound is followed by
    silence so that a short effect fills a whole window."""
    chain = (PHONE_SPEAKER + "," if phone else "") + "apad=pad_dur=0.5,ebur128=framelog=info"
    values = [float(m) for m in re.findall(r"\bM:\s*(-?[\d.]+)", _ffmpeg_report(path, chain))]
    return max(values) if values else float("-inf")


def integrated_loudness(path, phone=False):
    chain = (PHONE_SPEAKER + "," if phone else "") + "ebur128"
    match = re.search(r"Integrated loudness:\s*I:\s*(-?[\d.]+)", _ffmpeg_report(path, chain))
    return float(match.group(1)) if match else float("-inf")


def peak_db(samples):
    peak = max((abs(s) for s in samples), default=0.0)
    return 20 * math.log10(peak) if peak > 0 else float("-inf")


def seconds(samples):
    return len(samples) / RATE
