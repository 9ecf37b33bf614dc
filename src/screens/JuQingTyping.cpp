#include "screens/JuQingTyping.h"

#include "engine/TextLayout.h"
#include "engine/ui/RichText.h"

namespace juqing {

namespace {

// The end (one past ">") of the tag starting at `at`, or 0 when no tag the labels draw as a
// tag starts there. Judged in context, so a closing tag that closes nothing counts as text,
// exactly as the label shows the whole line.
std::size_t TagEnd(std::string_view text, std::size_t at) {
    if (text[at] != '<') return 0;
    const std::size_t close = text.find('>', at + 1);
    const std::size_t nextOpen = text.find('<', at + 1);
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) return 0;
    const bool hidden = eng::PlainText(text.substr(0, close + 1)) == eng::PlainText(text.substr(0, at));
    return hidden ? close + 1 : 0;
}

}  // namespace

std::size_t CharCount(std::string_view text) { return eng::Utf8Count(text); }

std::string TypedPrefix(std::string_view text, std::size_t n) {
    std::size_t at = 0, typed = 0;
    while (at < text.size() && typed < n) {
        if (const std::size_t end = TagEnd(text, at)) {
            const std::size_t chars = eng::Utf8Count(text.substr(at, end - at));
            if (typed + chars > n) break;  // inside the tag: show what comes before it
            typed += chars;
            at = end;
            continue;
        }
        at += eng::Utf8Length(text, at);
        ++typed;
    }
    return std::string(text.substr(0, at));
}

}  // namespace juqing
