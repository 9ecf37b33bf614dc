/*
 * Implements the codec steps that need no template, keeping null and empty text apart in both
 * directions.
 */
#include "core/records/RecordJson.h"

#include "engine/Log.h"

namespace rec::detail {

void WriteStr(std::string& out, const Str& s) {
    if (s.IsNull()) out += "null";
    else eng::json::AppendString(out, s.str());
}

// Fail records the current path and returns false, which callers pass up to stop the whole read.
bool ReadStr(const Value& j, Str& out, ReadState& st) {
    if (j.kind == Kind::Null) { out = Str(nullptr); return true; }
    if (j.kind != Kind::String) return st.Fail("expected a string or null");
    out = Str(j.text);
    return true;
}

void LogNothingToWrite() { eng::Log::Error("要保存的对象为空，不生成JSON文本"); }

}  // namespace rec::detail
