// Encodes a 16-bit PCM WAV file as Ogg Vorbis, for music and long effects that would be too large as WAV.
// Deterministic: the same input gives the same bytes (fixed stream serial).
//   parapet-oggenc IN.wav OUT.ogg [QUALITY]   (quality -0.1 .. 1.0, default 0.3)
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Pcm {
    int channels = 0;
    long rate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// Put together byte by byte, so neither the host's byte order nor the alignment of p matters.
// Bytes 44 AC 00 00 in hex give 68 + 172 * 256 = 44100.
uint32_t Le32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Walks the chunks until the first data chunk and skips those it does not know. The format chunk
// must come before the data, because the samples are checked against it on the spot.
bool ReadWav(const char* path, Pcm& pcm, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length test comes first so that the comparisons stay inside the buffer. A file that
    // cannot be opened reads as empty and ends here too.
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 ||
        std::memcmp(data.data() + 8, "WAVE", 4) != 0)
        return error = "not a WAV file", false;
    int bits = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        const uint32_t size = Le32(&data[at + 4]);
        const size_t body = at + 8;
        // The loop condition guarantees that body is within the data, so this subtraction cannot
        // wrap, while adding size to body might where size_t has 32 bits.
        if (size > data.size() - body) return error = "truncated chunk", false;
        // The fields read below end at byte 16 of the chunk. A shorter one is skipped, which
        // leaves bits at 0 and makes the data chunk fail.
        if (std::memcmp(&data[at], "fmt ", 4) == 0 && size >= 16) {
            if (Le16(&data[body]) != 1) return error = "not PCM", false;
            pcm.channels = Le16(&data[body + 2]);
            pcm.rate = static_cast<long>(Le32(&data[body + 4]));
            bits = Le16(&data[body + 14]);
        } else if (std::memcmp(&data[at], "data", 4) == 0) {
            if (bits != 16 || pcm.channels < 1 || pcm.channels > 2)
                return error = "need 16-bit mono or stereo", false;
            // An odd last byte is dropped: 7 bytes give 3 samples.
            pcm.samples.resize(size / 2);
            for (size_t i = 0; i < pcm.samples.size(); ++i)
                pcm.samples[i] = static_cast<int16_t>(Le16(&data[body + 2 * i]));
            return true;
        }
        // Chunks are padded to an even length. One at 12 with size 5 has its body at 20, and the
        // next starts at 26.
        at = body + size + (size & 1);
    }
    return error = "no data chunk", false;
}

// Pageout yields a page only once enough data has gathered, while flush forces out whatever is
// waiting, even a short page.
void WritePages(ogg_stream_state& os, std::FILE* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
}

bool Encode(const Pcm& pcm, float quality, std::FILE* out) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, quality) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x50415241);
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushed so that the first audio packet begins on a fresh page, as Vorbis in Ogg requires.
    WritePages(os, out, true);

    // ReadWav accepts only one or two channels, so this never divides by zero. A stereo frame
    // takes two samples.
    const size_t frames = pcm.samples.size() / static_cast<size_t>(pcm.channels);
    constexpr size_t kChunk = 4096;
    for (size_t at = 0;; at += kChunk) {
        // 10000 frames go in as 4096, 4096 and 1808, and then a last round with n at 0.
        const size_t n = at < frames ? std::min(kChunk, frames - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < pcm.channels; ++c)
                    buffer[c][i] =
                        pcm.samples[(at + i) * static_cast<size_t>(pcm.channels) + static_cast<size_t>(c)] /
                        32768.0f;
        }
        // Writing 0 frames tells the encoder that the stream ends. The loop below must still run
        // in that round to fetch the remaining blocks, which is why the break comes after it.
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here because the bitrate manager hands packets out through
            // vorbis_bitrate_flushpacket.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                WritePages(os, out, false);
            }
        }
        if (n == 0) break;
    }
    WritePages(os, out, true);
    ogg_stream_clear(&os);
    // The block and the encoder state go before the info they were set up from.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: parapet-oggenc IN.wav OUT.ogg [QUALITY]\n";
        return 2;
    }
    const float quality = argc == 4 ? std::stof(argv[3]) : 0.3f;
    Pcm pcm;
    std::string error;
    if (!ReadWav(argv[1], pcm, error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    // Written beside the target so that the rename stays on one file system, and an existing
    // output is replaced only once the new one is complete.
    const std::string tmp = std::string(argv[2]) + ".tmp";
    std::FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) {
        std::cerr << tmp << ": cannot write\n";
        return 1;
    }
    const bool ok = Encode(pcm, quality, out);
    // The close comes first so that it runs even after a failed encode and can report buffered
    // data that did not reach the disk. The rename is tried only when both succeeded.
    if (std::fclose(out) != 0 || !ok || std::rename(tmp.c_str(), argv[2]) != 0) {
        std::remove(tmp.c_str());
        std::cerr << argv[2] << ": encoding failed\n";
        return 1;
    }
    return 0;
}
