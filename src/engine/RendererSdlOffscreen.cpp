// The off-screen back end: SDL's software renderer drawing into a canvas-sized surface. It needs
// no display, so headless runs can still take screenshots.
//
// A frame's drawing calls are kept and carried out when the frame ends, so the canvas always
// holds a whole frame (a screenshot taken while the next frame is half drawn shows the last
// one) without copying it. A frame whose calls are those of the last frame draws nothing; one
// that differs only in a run of calls repaints just the pixels those calls touched: each pixel
// outside them meets the same calls in the same order as before, so it keeps its value.
//
// The calls are carried out on the canvas's pixels here, not through SDL's software renderer,
// with its sums (RendererSdlPixels), band by band over tiles that spare the layers a later
// opaque one covers (RendererSdlTiles). Only a frame with a rect too far out for whole-pixel
// maths goes through SDL's renderer as a whole.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RendererSdl.h"
#include "engine/RendererSdlPixels.h"
#include "engine/RendererSdlTiles.h"

namespace eng::sdl {

namespace {

struct Command {
    enum class Kind : std::uint8_t { Fill, Stroke, Push, Pop, Text };
    Kind kind = Kind::Fill;
    RectF rect;  // of a text: its corner and the size of its run
    Color color;
    float thickness = 0;
    int pixelSize = 0;
    std::string text;
    // The clip in force for this call (after it, for a push or pop), as the back end takes it.
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};

    Command(Kind k, RectF r = {}, Color c = {}) : kind(k), rect(r), color(c) {}

    bool operator==(const Command& o) const {
        return kind == o.kind && rect == o.rect && color == o.color && thickness == o.thickness &&
               pixelSize == o.pixelSize && clipped == o.clipped && clip.x == o.clip.x && clip.y == o.clip.y &&
               clip.w == o.clip.w && clip.h == o.clip.h && text == o.text;
    }
};

constexpr SDL_Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

// Above this share of the canvas a partial repaint saves nothing worth its bookkeeping.
constexpr double kWholeShare = 0.6;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

class OffscreenRenderer final : public CanvasRenderer {
public:
    explicit OffscreenRenderer(std::unique_ptr<FontSet> fonts) : CanvasRenderer(std::move(fonts)) {}

    ~OffscreenRenderer() override {
        ReleaseTextures();
        if (Sdl()) SDL_DestroyRenderer(Sdl());
        if (canvas_) SDL_FreeSurface(canvas_);
    }

    bool Init(std::string& error) {
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = canvas_ ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
        if (!r) {
            error = std::string("cannot make the off-screen canvas: ") + SDL_GetError();
            return false;
        }
        Attach(r);
        KeepRunSurfaces();
        tiles_ = std::make_unique<TiledCanvas>(canvas_);
        if (!tiles_->ok()) {
            error = std::string("cannot make the off-screen canvas: ") + SDL_GetError();
            return false;
        }
        ownRunBlits_ = RunBlitMatchesSdl();
        return true;
    }

    void BeginFrame(Color clear) override {
        clear_ = clear;
        next_.clear();
        clips_.clear();
    }
    void FillRect(const RectF& r, Color c) override {
        // The back end's stroke is made of fills: while replaying they go straight through.
        if (replaying_) return Fill(r, c);
        Add(Command(Command::Kind::Fill, r, c));
    }
    void StrokeRect(const RectF& r, Color c, float thickness) override {
        Command cmd(Command::Kind::Stroke, r, c);
        cmd.thickness = thickness;
        Add(std::move(cmd));
    }
    void PushClip(const RectF& r) override {
        const SDL_Rect next = PixelsOf(r);
        const SDL_Rect outer = clips_.empty() ? kCanvas : clips_.back();
        SDL_Rect both{0, 0, 0, 0};
        if (!SDL_IntersectRect(&outer, &next, &both)) both = {0, 0, 0, 0};
        clips_.push_back(both);
        Add(Command(Command::Kind::Push, r));
    }
    void PopClip() override {
        if (clips_.empty()) {
            SdlRenderer::PopClip();  // tells of the unmatched pop as drawing at once would
            return;
        }
        clips_.pop_back();
        Add(Command(Command::Kind::Pop));
    }
    void DrawText(float x, float y, std::string_view utf8, int pixelSize, Color c) override {
        // The run is made (or found) now, as drawing at once would, which also gives its size.
        const SizeF size = RunSize(utf8, pixelSize);
        Command cmd(Command::Kind::Text, {x, y, size.w, size.h}, c);
        cmd.pixelSize = pixelSize;
        cmd.text = std::string(utf8);
        Add(std::move(cmd));
    }

    void EndFrame() override {
        Paint();
        SDL_RenderFlush(Sdl());
        shown_.swap(next_);
        shownClear_ = clear_;
        haveFrame_ = true;
    }

    bool SaveScreenshot(const std::string& path) override {
        if (!haveFrame_) {
            Log::Error("cannot write the screenshot " + path + ": no frame has been drawn yet");
            return false;
        }
        return SaveSurfacePng(canvas_, path);
    }

    const SDL_Surface* Canvas() const override { return canvas_; }
    SDL_Rect LastChange() const override { return changed_; }
    bool FrameChanged() const override { return changed_.w > 0 && changed_.h > 0; }

private:
    void Add(Command c) {
        c.clipped = !clips_.empty();
        if (c.clipped) c.clip = clips_.back();
        next_.push_back(std::move(c));
    }

    // The canvas pixels a call may change (none for clip changes and fully clipped calls).
    static SDL_Rect Touched(const Command& c) {
        const RectF& r = c.rect;
        if (c.kind == Command::Kind::Push || c.kind == Command::Kind::Pop) return {0, 0, 0, 0};
        if (!(r.w > 0) || !(r.h > 0)) return {0, 0, 0, 0};
        SDL_Rect px = PixelsOf(r);
        // A pixel of margin: the back end's own rounding of float corners stays inside.
        px = {px.x - 1, px.y - 1, px.w + 2, px.h + 2};
        const SDL_Rect limit = c.clipped ? c.clip : kCanvas;
        SDL_Rect out{0, 0, 0, 0};
        if (!SDL_IntersectRect(&px, &limit, &out)) return {0, 0, 0, 0};
        return out;
    }

    // The pixels that can differ from the frame on the canvas: the calls between the longest
    // common beginning and end of the two frames' lists.
    SDL_Rect Changed() {
        const std::size_t o = shown_.size(), n = next_.size();
        std::size_t head = 0;
        while (head < o && head < n && shown_[head] == next_[head]) ++head;
        std::size_t tail = 0;
        while (tail < o - head && tail < n - head && shown_[o - 1 - tail] == next_[n - 1 - tail]) ++tail;
        SDL_Rect area{0, 0, 0, 0};
        for (std::size_t i = head; i < o - tail; ++i) area = Union(area, Touched(shown_[i]));
        for (std::size_t i = head; i < n - tail; ++i) area = Union(area, Touched(next_[i]));
        return area;
    }

    void Paint() {
        // A clear that is not opaque is left to the back end's own clearing, as is a first frame.
        const bool whole = !haveFrame_ || !(clear_ == shownClear_) || clear_.a != 255;
        SDL_Rect area = whole ? kCanvas : Changed();
        changed_ = {0, 0, 0, 0};
        if (area.w <= 0 || area.h <= 0) return;  // nothing on the canvas would change
        const bool canvasCovered = FindHidden();
        const bool big = whole || static_cast<double>(area.w) * area.h > kWholeShare * kCanvasWidth * kCanvasHeight;
        changed_ = big ? kCanvas : area;
        if (std::all_of(next_.begin(), next_.end(), WholePixelMaths)) {
            PaintTiles(big ? kCanvas : area, !(big && canvasCovered));
            return;
        }
        if (big) {
            if (canvasCovered) {
                ResetClips();  // an opaque fill over everything makes the clearing moot
            } else {
                SdlRenderer::BeginFrame(clear_);
            }
            Replay(kCanvas);
            ResetClips();  // pushes the frame left open end with it, as a new frame would
            return;
        }
        ResetClips();
        OverwritePixels(area, clear_);
        SdlRenderer::PushClip({static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                               static_cast<float>(area.h)});
        Replay(area);
        ResetClips();
    }

    // Whether the call's rect converts to whole pixels as the back end would convert it.
    static bool WholePixelMaths(const Command& c) {
        return (c.kind != Command::Kind::Fill && c.kind != Command::Kind::Stroke) || InIntRange(c.rect);
    }

    // Draws the frame's calls inside `area` onto the tiles, after clearing it when `clear`.
    // Each call's clip is the one it was recorded under, so pushes and pops have no work left.
    void PaintTiles(const SDL_Rect& area, bool clear) {
        if (clear) tiles_->Put(area, Argb(clear_));
        for (std::size_t i = 0; i < next_.size(); ++i) {
            const Command& c = next_[i];
            if (hidden_[i]) continue;
            const SDL_Rect limit = Intersect(c.clipped ? c.clip : kCanvas, area);
            if (limit.w <= 0 || limit.h <= 0) continue;  // drawing under an empty clip does nothing
            switch (c.kind) {
                case Command::Kind::Fill: FillTiles(c.rect, c.color, limit); break;
                case Command::Kind::Stroke: {
                    RectF parts[4];
                    for (int k = 0, n = StrokeParts(c.rect, c.thickness, parts); k < n; ++k) FillTiles(parts[k], c.color, limit);
                    break;
                }
                case Command::Kind::Text: DrawRun(c, limit, true); break;
                case Command::Kind::Push:
                case Command::Kind::Pop: break;
            }
        }
        tiles_->Finish();
    }

    // The pixels a fill covers as the back end takes its float rect: corners truncated, at
    // least a pixel each way; none for a rect without size.
    static SDL_Rect FillPixels(const RectF& r, const SDL_Rect& limit) {
        if (!(r.w > 0) || !(r.h > 0)) return {0, 0, 0, 0};
        const SDL_Rect px{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                          std::max(static_cast<int>(r.h), 1)};
        return Intersect(px, limit);
    }

    void FillTiles(const RectF& r, Color c, const SDL_Rect& limit) {
        if (c.a == 0) return;  // blends nothing in
        const SDL_Rect area = FillPixels(r, limit);
        if (area.w <= 0 || area.h <= 0) return;
        if (c.a == 255) {
            tiles_->Put(area, Argb(c));
        } else {
            tiles_->Blend(area, c);
        }
    }

    // A text run as the back end copies its texture: the corner truncated to whole pixels.
    // Onto the tiles, or straight onto the canvas.
    void DrawRun(const Command& c, const SDL_Rect& limit, bool onTiles) {
        if (c.text.empty() || c.pixelSize < 1 || !InIntRange(c.rect)) return;
        const TextCache::Run* run = RunFor(c.text, std::min(c.pixelSize, kMaxTextPixels));
        if (!run || !run->surface) return;
        const int x = static_cast<int>(c.rect.x), y = static_cast<int>(c.rect.y);
        const SDL_Rect area = Intersect({x, y, run->w, run->h}, limit);
        if (area.w <= 0 || area.h <= 0) return;
        if (onTiles) {
            tiles_->Run(run->surface, x, y, area, c.color, !ownRunBlits_);
        } else if (ownRunBlits_) {
            BlitRun(canvas_, run->surface, x, y, limit, c.color);
        } else {
            BlitRunWithSdl(canvas_, run->surface, x, y, limit, c.color);
        }
    }

    // Replays the frame's calls inside `area` (pushed as the outermost clip unless it is the
    // whole canvas) through the back end.
    void Replay(const SDL_Rect& area) {
        replaying_ = true;
        replayClips_.assign(1, area);
        for (std::size_t i = 0; i < next_.size(); ++i) {
            const Command& c = next_[i];
            if (hidden_[i]) continue;
            switch (c.kind) {
                case Command::Kind::Fill: Fill(c.rect, c.color); break;
                case Command::Kind::Stroke: SdlRenderer::StrokeRect(c.rect, c.color, c.thickness); break;
                case Command::Kind::Push:
                    SdlRenderer::PushClip(c.rect);
                    replayClips_.push_back(Intersect(replayClips_.back(), PixelsOf(c.rect)));
                    break;
                case Command::Kind::Pop:
                    SdlRenderer::PopClip();
                    if (replayClips_.size() > 1) replayClips_.pop_back();
                    break;
                case Command::Kind::Text:
                    if (replayClips_.back().w <= 0 || replayClips_.back().h <= 0) break;
                    SDL_RenderFlush(Sdl());  // what was asked before must be on the canvas first
                    DrawRun(c, replayClips_.back(), false);
                    break;
            }
        }
        replaying_ = false;
    }

    // The pixels an opaque fill surely overwrites: its rect as the back end rounds it, inside
    // its clip; none for a fill that is not drawn at all.
    static SDL_Rect Overwritten(const Command& c) {
        if (c.kind != Command::Kind::Fill || c.color.a != 255 || !InIntRange(c.rect)) return {0, 0, 0, 0};
        return FillPixels(c.rect, c.clipped ? c.clip : kCanvas);
    }

    // Marks the calls whose every pixel a later opaque fill overwrites: they cannot show, so
    // they are not carried out. True when one opaque fill covers the whole canvas.
    bool FindHidden() {
        constexpr int kMinCover = 20000;  // smaller fills hide little and would only cost checks
        constexpr std::size_t kMaxCovers = 8;
        hidden_.assign(next_.size(), 0);
        std::vector<SDL_Rect> covers;
        for (std::size_t i = next_.size(); i-- > 0;) {
            const Command& c = next_[i];
            if (c.kind == Command::Kind::Push || c.kind == Command::Kind::Pop) continue;
            const SDL_Rect t = Touched(c);
            if (t.w > 0 && t.h > 0 && std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& o) { return Contains(o, t); })) {
                hidden_[i] = 1;
                continue;
            }
            const SDL_Rect o = Overwritten(c);
            if (o.w * o.h >= kMinCover && covers.size() < kMaxCovers) covers.push_back(o);
        }
        return std::any_of(covers.begin(), covers.end(), [](const SDL_Rect& o) { return Contains(o, kCanvas); });
    }

    // A blended fill of one colour is done here rather than by the back end's general blending.
    void Fill(const RectF& r, Color c) {
        const bool plain = c.a == 255 || c.a == 0;
        const SDL_Rect& clip = replayClips_.back();
        if (plain || clip.w <= 0 || clip.h <= 0 || !(r.w > 0) || !(r.h > 0) || !InIntRange(r)) {
            SdlRenderer::FillRect(r, c);
            return;
        }
        const SDL_Rect area = FillPixels(r, clip);
        if (area.w <= 0 || area.h <= 0) return;
        SDL_RenderFlush(Sdl());  // what was asked before must be on the canvas first
        BlendPixels(canvas_, area, c);
    }

    static bool InIntRange(const RectF& r) {
        constexpr float kLimit = 1.0e7f;
        return std::fabs(r.x) < kLimit && std::fabs(r.y) < kLimit && r.w < kLimit && r.h < kLimit;
    }

    std::unique_ptr<TiledCanvas> tiles_;
    bool ownRunBlits_ = false;           // BlitRun gives SDL's pixels on this machine
    std::vector<char> hidden_;           // per call of the frame: overwritten by a later opaque fill
    std::vector<SDL_Rect> replayClips_;  // the clip stack while replaying, outermost first
    SDL_Surface* canvas_ = nullptr;
    std::vector<Command> shown_, next_;  // the calls of the frame on the canvas, of the one being made
    std::vector<SDL_Rect> clips_;        // the clip stack of the frame being made
    Color clear_, shownClear_;
    SDL_Rect changed_{0, 0, 0, 0};       // what the last frame painted
    bool haveFrame_ = false;
    bool replaying_ = false;
};

}  // namespace

std::unique_ptr<CanvasRenderer> CreateOffscreenRenderer(const std::string& fontPath, std::string& error) {
    auto fonts = std::make_unique<FontSet>(fontPath);
    if (!fonts->Open(error)) return nullptr;
    auto r = std::make_unique<OffscreenRenderer>(std::move(fonts));
    if (!r->Init(error)) return nullptr;
    return r;
}

}  // namespace eng::sdl
