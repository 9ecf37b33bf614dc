// The slot summaries of the start screen and the wipe of the current slot.
#include "core/MyTool.h"
#include "core/records/User.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// " 等级：L\n<map> - <region>" from a slot's player file; nothing when there is no readable one.
std::optional<std::string> SlotSummary(std::string_view slot) {
    const SaveSlots::Path path = SaveSlots::SlotDir(slot) / (std::string(SaveSlots::kUserObj) + ".json");
    const eng::ReadResult file = eng::Files::Read(path, SaveSlots::kMaxFileBytes);
    if (!file.ok()) return std::nullopt;
    std::optional<rec::JsonRead<Ref<User>>> user;
    try {
        user = MyTool::FromJSON<Ref<User>>(file.bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // a record that does not fit in memory is no record to show
    }
    if (!*user) return std::nullopt;
    const User& u = *user->value();
    // The level as stored: the slot start's clamp to 60 is not the summary's business.
    return " 等级：L" + std::to_string(u.ULevel) + "\n" + u.UCurrMap + " - " + u.UCurrQuYu;
}

}  // namespace

void MyTool::LogClamped(const SaveSlots::Path& path, const std::vector<std::string>& where) {
    std::string line = "存档文件" + path.string() + "中有超出范围的数值，已按上下限读取：";
    for (std::size_t i = 0; i < where.size(); ++i) line += (i ? "、" : "") + where[i];
    eng::Log::Error(line);
}

StrDict MyTool::GetCunDangDicListMsgAll() {
    StrDict all = NewDict<Str>();
    for (std::string_view slot : SaveSlots::kSlotNames) all->Set(std::string(slot), Str("未建档"));
    for (std::string_view slot : SaveSlots::kSlotNames) {
        if (const std::optional<std::string> summary = SlotSummary(slot)) all->Set(std::string(slot), Str(*summary));
    }
    return all;
}

bool MyTool::ClearCurrCunDang() { return SaveSlots::ClearCurrent(); }
