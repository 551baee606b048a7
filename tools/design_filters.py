#!/usr/bin/python3
"""Designs the oversampler's three low-pass filters, and prints their taps for engine/dsp/OversamplerTaps.h.

Needs Debian's python3-scipy. Other taps change the sound, and with it the expected output in tests/data.
"""
import numpy
from scipy import signal

PASS_BAND_END = 0.215  # of the stage's higher rate
STOP_BAND_START = 0.25
STAGES = [(65, 200), (49, 100), (33, 80)]  # number of taps, weight of the stop band


def design(num_taps, stop_band_weight):
    """An equiripple filter of twice the length, made minimum phase, with unity gain at DC."""
    bands = [0, PASS_BAND_END, STOP_BAND_START, 0.5]
    linear_phase = signal.remez(2 * num_taps - 1, bands, [1, 0], weight=[1, stop_band_weight], fs=1)
    taps = signal.minimum_phase(linear_phase, method="hilbert")
    return taps / taps.sum()


for number, stage in enumerate(STAGES, start=1):
    taps = design(*stage)
    _, stop_band = signal.freqz(taps, worN=numpy.linspace(STOP_BAND_START, 0.5, 8192), fs=1)

    print(f"// The stop band is {-20 * numpy.log10(abs(stop_band).max()):.2f} dB down.")
    print(f"inline constexpr std::array<double, {len(taps)}> stage{number}Taps {{")
    print("    " + ", ".join(f"{tap:.17g}" for tap in taps) + ",\n};\n")
