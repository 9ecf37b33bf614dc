// The game's static utilities. Random rolls run on the engine's seeded game stream.
#pragma once

#include <any>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/GameMath.h"
#include "core/RecordCopy.h"
#include "core/SaveSlots.h"
#include "core/records/RecordJson.h"
#include "engine/Device.h"
#include "engine/HttpTime.h"
#include "engine/Random.h"
#include "engine/Renderer.h"

namespace eng {
class Node;
}  // namespace eng

// What reading a slot file gave: a value only when Ok.
template <class T>
struct SaveRead {
    SaveReadStatus status = SaveReadStatus::Missing;
    T value{};
    std::string path;
    std::string error;  // why, when Unreadable
    bool ok() const { return status == SaveReadStatus::Ok; }
    bool missing() const { return status == SaveReadStatus::Missing; }
    bool unreadable() const { return status == SaveReadStatus::Unreadable; }
};

class MyTool {
public:
    // ---- random rolls and picks

    // A random integer from minNum to maxNum, both included.
    static int RollDianOne(int minNum, int maxNum);
    // A random float from minNum to maxNum, both included.
    static float RollDianOne(float minNum, float maxNum);

    // getCount distinct elements in drawing order. A count that covers the list hands back the
    // caller's own list; otherwise the drawn elements are taken out of the caller's list, so a
    // caller that needs its list afterwards passes a copy. A null list gives a new empty one.
    template <class T>
    static List<T> RollDianFromList(const List<T>& list, int getCount) {
        if (!list) return NewList<T>();
        if (getCount >= 0 && static_cast<std::size_t>(getCount) >= list->size()) return list;
        List<T> list_get = NewList<T>();
        DiGuiRollDianFormList(list, getCount, list_get);
        return list_get;
    }
    // The drawing behind RollDianFromList: one element per round until enough are drawn or the
    // list is empty.
    template <class T>
    static void DiGuiRollDianFormList(const List<T>& list, int getCount, List<T>& list_get) {
        if (!list_get) list_get = NewList<T>();
        while (list && !list->empty() && static_cast<long long>(list_get->size()) < getCount) {
            const int index = RollDianOne(0, static_cast<int>(list->size()) - 1);
            T drawn = list->at(static_cast<std::size_t>(index));
            list_get->push_back(drawn);
            for (auto it = list->begin(); it != list->end(); ++it) {
                if (*it == drawn) {
                    list->erase(it);
                    break;
                }
            }
        }
    }

    // ---- copies

    // A new record with every field copied: numbers and texts become independent, lists,
    // dictionaries and records inside stay shared with the source. Null gives null.
    template <class T>
    static Ref<T> CloneObj(const Ref<T>& obj) {
        return obj ? New<T>(*obj) : nullptr;
    }
    // A copy of the whole graph: nothing of the result is shared with the source.
    template <class T>
    static T DeepCopyByBin(const T& obj) {
        return reccopy::DeepCopier().Copy(obj);
    }

    // ---- colours and texts for rich text

    static std::string GetColorByPinZhi(int pinZhi);
    static std::string GetColorByGuaiWuType(const std::string& gType);
    static std::string GetColorByStateTypeAndVal(const std::string& statType, float statVal);
    // "<color=C>L12</color>", coloured against the player's level; "?" far above it.
    static std::string GetLevelShow(int currLevel);
    static std::string GetStarByNanDu(int nanDu);
    static std::string GetRomNumByNum(int num);
    static std::string GetColorComText() { return "#642100"; }
    static std::string GetColorComTuXian() { return "blue"; }
    // An HTML colour text ("#RRGGBB", "#RGB", with alpha or not, or a colour name) as a colour;
    // nothing when it is none of those.
    static std::optional<eng::Color> ChangeColor(std::string_view color_str);
    static std::string RemoveStripHtml(std::string_view strhtml);
    static bool IsChinese(char16_t c);
    // Code-point overload, for text already decoded from UTF-8.
    static bool IsChinese(char32_t c);
    static std::string CreateChineseWord(int count);

    // ---- layout: place a node against two parent edges, keeping its size

    static void LeftTop(eng::Node& rt, float left, float top);
    static void LeftBottom(eng::Node& rt, float left, float bottom);
    static void RightBottom(eng::Node& rt, float right, float bottom);
    static void RightTop(eng::Node& rt, float right, float top);
    // The pivot at (x, y) from the parent's pivot, in canvas units (y down).
    static void Center(eng::Node& rt, float x, float y);

    // Asks the application to end (through the engine's quit, which tests replace).
    static void QuitGame();

    // ---- numbers shown to the player

    static int RoundToInt(float v) { return GameMath::RoundToInt(v); }
    static int RoundToInt(double v) { return GameMath::RoundToInt(v); }
    static std::string FormatG7(double v) { return GameMath::FormatG7(v); }

    // ---- JSON and slot files

    // The save-file text of a record, list or dictionary, without byte-order mark (the file
    // writer adds it). Nothing gives no text and an error line, never an empty file.
    template <class T>
    static std::optional<std::string> ToJSON(const T& o) { return rec::ToJson(o); }

    // Reads a save-file text as a T (a record handle or a list), its numbers and lists kept to
    // what play can make (rec::FromSlotJson). A failed read holds no value and says why, so a
    // caller can tell an unreadable file from a missing one.
    template <class T>
    static rec::JsonRead<T> FromJSON(std::string_view jsonStr) { return rec::FromSlotJson<T>(jsonStr); }

    // Writes `obj` whole to <slot>/[<sub-folder>/]<saveFileName>.json, making the folders it
    // needs. False (with an error line, nothing written) when obj is null; a failed write
    // throws, ending the operation that was saving.
    template <class T>
    static bool SaveObjAsJson(const T& obj, std::string_view saveFileName, std::string_view direcotryName = {}) {
        const std::optional<std::string> text = ToJSON(obj);
        if (!text) return false;
        SaveSlots::WriteText(SaveSlots::FilePath(saveFileName, direcotryName), *text);
        return true;
    }

    // Reads <slot>/[<sub-folder>/]<saveFireName>.json: a value, missing (with the information
    // line "文件还没存储，读不到：" and the path) or unreadable (quietly, with the reason kept).
    template <class T>
    static SaveRead<T> GetObjFromSaveData(std::string_view saveFireName, std::string_view direcotryName = {}) {
        SaveRead<T> out;
        SlotFileText file;
        try {
            file = SaveSlots::ReadText(SaveSlots::FilePath(saveFireName, direcotryName));
        } catch (const std::exception& e) {
            out.status = SaveReadStatus::Unreadable;
            out.error = e.what();
            return out;
        }
        out.status = file.status;
        out.path = std::move(file.path);
        out.error = std::move(file.error);
        if (out.status != SaveReadStatus::Ok) return out;
        rec::JsonRead<T> read = FromJSON<T>(file.text);
        if (read) {
            if (!read.clamped().empty()) LogClamped(out.path, read.clamped());
            out.value = std::move(read.value());
        } else {
            out.status = SaveReadStatus::Unreadable;
            out.error = read.error();
        }
        return out;
    }

    // The error line of a slot file whose counts were held to their bounds, naming where: the
    // next save writes them so, and the player should be able to tell why.
    static void LogClamped(const SaveSlots::Path& path, const std::vector<std::string>& where);

    // Slot name -> summary (" 等级：L\n<map> - <region>", or "未建档"), the five slots in order.
    static StrDict GetCunDangDicListMsgAll();
    // Empties the current slot's folder. Refuses (error line, false) unless the current slot is
    // one of the five; on a failure the slot stays as it was and an error line says why.
    static bool ClearCurrCunDang();

    // ---- time

    // The network time as local "yyyy-MM-dd HH:mm:ss", or "" (at once when no address is set).
    static std::string GetNetDateTime(long timeoutMs = eng::HttpTime::kTimeoutMs);
    // "yyyy-MM-dd HH:mm:ss", also without leading zeros; nothing when it is not a real moment.
    static std::optional<eng::LocalDateTime> ParseDateTime(std::string_view text);
    // t1 - t2 in minutes (type 0), hours (1) or days (any other), with fractions.
    static double GetTimeCha(const eng::LocalDateTime& t1, const eng::LocalDateTime& t2, int type);
    // The same for texts; nothing when either does not parse.
    static std::optional<double> GetTimeCha(std::string_view t1, std::string_view t2, int type);
    // Local time as "2026-1-5 8:3:9" (no leading zeros).
    static std::string GetCurrentTime();
    // Local time as "HH:mm".
    static std::string GetCurrentTime_shot();
    // The time left on a countdown of minutes_jishi minutes begun at timeBegin: "过期", "N分" or
    // "H小时M分". A begin text that does not parse counts as expired.
    static std::string GetTimeCha_DaoJiShi(std::string_view timeBegin, int minutes_jishi);
    // "h:m" (or "h:m:s") as minutes since midnight; -1 when it is not such a text.
    static int TimeToMinutes(std::string_view time1);

    // ---- conversion of loosely typed values

    // An empty value gives T's default; a value of type T is returned as it is; numbers, flags
    // and texts convert between each other, a failed conversion giving T's default.
    template <class T>
    static T ConvertToObject(const std::any& obj);

private:
    static std::optional<double> AnyToNumber(const std::any& obj);
    static std::optional<std::string> AnyToText(const std::any& obj);
};

template <class T>
T MyTool::ConvertToObject(const std::any& obj) {
    if (!obj.has_value()) return T{};
    if (const T* same = std::any_cast<T>(&obj)) return *same;
    if constexpr (std::is_same_v<T, bool>) {
        if (const std::optional<std::string> t = AnyToText(obj)) {
            if (*t == "True" || *t == "true") return true;
            if (*t == "False" || *t == "false") return false;
        }
        const std::optional<double> n = AnyToNumber(obj);
        return n && *n != 0.0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        const std::optional<double> n = AnyToNumber(obj);
        if (!n) return T{};
        if constexpr (std::is_integral_v<T>) {
            // Whole-number targets round half to even and refuse what they cannot hold.
            const double r = std::nearbyint(*n);
            if (!(r >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                  r <= static_cast<double>(std::numeric_limits<T>::max()))) {
                return T{};
            }
            return static_cast<T>(r);
        } else {
            if (!(std::fabs(*n) <= static_cast<double>(std::numeric_limits<T>::max())) && !std::isnan(*n)) return T{};
            return static_cast<T>(*n);
        }
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Str>) {
        const std::optional<std::string> t = AnyToText(obj);
        return t ? T(*t) : T{};
    } else {
        return T{};
    }
}
