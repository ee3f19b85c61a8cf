#pragma once

#include "Synth.h"

#include <string>

// Encodes one (mono) or two (stereo) channels at 44.1 kHz as 128 kbit/s MP3. The file has
// no ID3 tag and a LAME info frame, which tells decoders the exact length so that music
// loops without a gap; the same samples always give the same bytes.
bool writeMp3(const std::string& path, const synth::Channels& channels, std::string& error);
