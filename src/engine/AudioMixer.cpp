// The SDL2_mixer back end: every clip is a chunk, every voice a mixer channel. Synthesized
// clips are handed over as in-memory WAV data, so the mixer converts them to the device's
// format like any file.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/RendererSdl.h"

namespace eng {

namespace {

// Low byte first, as RIFF wants whatever the machine's own byte order: 0x1234 goes out as 34 12.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// Builds a whole WAV file in memory: 44 bytes of header, then two bytes a sample. Three samples
// give dataBytes 6, a RIFF size of 42 and 50 bytes in all.
std::vector<std::uint8_t> WavBytes(const AudioClip& c) {
    const auto dataBytes = static_cast<std::uint32_t>(c.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(c.sampleRate > 0 ? c.sampleRate : 44100);
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own field and the tag before it, 8 of the 44 header bytes,
    // hence 36.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, rate);
    // Bytes per second: one channel of two-byte samples. The next two fields are bytes per frame
    // and bits per sample, so the three must change together.
    Put32(b, rate * 2);
    Put16(b, 2);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (std::int16_t s : c.samples) Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

class MixerAudio final : public AudioBackend {
public:
    ~MixerAudio() override {
        sdl::ForeignAllocations foreign;
        // Channels are silenced before their chunks are freed, and the chunks go before the device
        // closes.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open(std::string& error) {
        sdl::ForeignAllocations foreign;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no sound device: ") + SDL_GetError();
            return false;
        }
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            error = std::string("cannot open the sound device: ") + Mix_GetError();
            // Undoes the SDL_InitSubSystem above, so a failed open does not leave the audio
            // subsystem counted as in use.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(32);
        // One entry per mixer channel, 0 meaning no voice yet. The size has to follow
        // Mix_AllocateChannels, as Play indexes this by channel number.
        owner_.assign(32, 0);
        return true;
    }

    void AddClip(const AudioClip& clip) override {
        const std::vector<std::uint8_t> wav = WavBytes(clip);
        // The stream only points into wav, which must therefore outlive the load. The chunk holds
        // its own converted samples, so wav may go afterwards.
        Mix_Chunk* chunk = Load(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())));
        if (!chunk) {
            Log::Warning("cannot make the sound " + clip.name + ": " + Mix_GetError());
            return;
        }
        Replace(clip.name, chunk);
    }

    bool LoadClipFile(const std::string& name, const std::filesystem::path& file) override {
        // A file that cannot be opened gives a null stream, which Load passes on as a null chunk,
        // so both failures end in the one warning below.
        Mix_Chunk* chunk = Load(SDL_RWFromFile(file.c_str(), "rb"));
        if (!chunk) {
            Log::Warning("cannot read the sound file " + file.string() + ": " + Mix_GetError());
            return false;
        }
        Replace(name, chunk);
        return true;
    }

    bool HasClip(const std::string& name) const override { return chunks_.count(name) != 0 || later_.count(name) != 0; }

    // Made on first play, so a start does not wait for every sound of the game.
    void AddClipLater(const std::string& name, double, const std::function<AudioClip()>& make) override {
        later_[name] = make;
    }

    Voice Play(const std::string& clip, float volume, bool loop) override {
        // A clip still waiting is made here, inside the first Play. The recipe is erased before
        // the result is added, so it runs once: if the mixer refuses the clip, this Play and later
        // ones return 0 until the name is added again.
        if (auto pending = later_.find(clip); pending != later_.end()) {
            AudioClip made = pending->second();
            made.name = clip;
            later_.erase(pending);
            AddClip(made);
        }
        auto it = chunks_.find(clip);
        if (it == chunks_.end()) return 0;
        // Channel -1 asks for the first free one. The last argument counts repeats, so 0 plays
        // once and -1 loops without end.
        int ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
        if (ch < 0) {  // every channel busy: make room and try once more
            // Asking for -1 channels changes nothing and returns the present count. With 32 busy,
            // the pool and owner_ both grow to 48.
            const int n = Mix_AllocateChannels(-1);
            Mix_AllocateChannels(n + 16);
            owner_.resize(static_cast<std::size_t>(n + 16), 0);
            ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
        }
        if (ch < 0 || static_cast<std::size_t>(ch) >= owner_.size()) return 0;
        // A channel keeps the volume of its previous sound, so it is set on each start.
        Mix_Volume(ch, ToMixer(volume));
        const Voice v = next_++;
        // Overwriting the entry cuts off the earlier voice. If voice 5 ended on channel 3 and
        // voice 9 starts there, Stop(5) finds no channel and leaves voice 9 alone.
        owner_[static_cast<std::size_t>(ch)] = v;
        return v;
    }

    void Stop(Voice v) override {
        const int ch = ChannelOf(v);
        if (ch >= 0) Mix_HaltChannel(ch);
    }

    bool IsPlaying(Voice v) const override {
        const int ch = ChannelOf(v);
        // The entry in owner_ stays after a sound ends, so the mixer is asked as well.
        return ch >= 0 && Mix_Playing(ch) != 0;
    }

    void SetVolume(Voice v, float volume) override {
        const int ch = ChannelOf(v);
        if (ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }

private:
    // The mixer does not close a source it fails to read, so the stream is closed here.
    static Mix_Chunk* Load(SDL_RWops* rw) {
        if (!rw) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
        return chunk;
    }
    static int ToMixer(float v) {
        // Written as a negation so that NaN also becomes silence. Otherwise 0.5 gives 64 of the
        // mixer's 128.
        if (!(v > 0)) return 0;
        return v >= 1.f ? MIX_MAX_VOLUME : static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
    }
    // The channel still playing for the voice; -1 when another voice has taken it since.
    int ChannelOf(Voice v) const {
        if (v <= 0) return -1;
        for (std::size_t i = 0; i < owner_.size(); ++i)
            if (owner_[i] == v) return static_cast<int>(i);
        return -1;
    }
    // Takes ownership of the chunk. A waiting recipe of that name is dropped, or the next Play
    // would make it and replace this chunk. Channels whose latest chunk is the old one are halted
    // before it is freed.
    void Replace(const std::string& name, Mix_Chunk* chunk) {
        later_.erase(name);
        if (auto it = chunks_.find(name); it != chunks_.end()) {
            for (std::size_t i = 0; i < owner_.size(); ++i)
                if (Mix_GetChunk(static_cast<int>(i)) == it->second) Mix_HaltChannel(static_cast<int>(i));
            Mix_FreeChunk(it->second);
        }
        chunks_[name] = chunk;
    }

    // Owned here: a chunk is freed when its name is replaced or the back end is destroyed.
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, std::function<AudioClip()>> later_;
    std::vector<Voice> owner_;  // the voice that last started on each channel
    Voice next_ = 1;
};

}  // namespace

namespace Audio {

std::unique_ptr<AudioBackend> CreateMixer(std::string& error) {
    auto m = std::make_unique<MixerAudio>();
    if (!m->Open(error)) return nullptr;
    return m;
}

}  // namespace Audio

}  // namespace eng
