// Small fixtures for the runtime tests: a component that writes its hooks into a shared
// journal, and a log capture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace rt {

using Journal = std::vector<std::string>;

// Writes "<tag>.<Hook>" for each hook; per-hook actions let a test act from inside a hook.
class Recorder : public eng::Component {
    ENG_COMPONENT(Recorder)

public:
    Recorder(std::shared_ptr<Journal> j, std::string tag) : journal(std::move(j)), tag(std::move(tag)) {}

    std::shared_ptr<Journal> journal;
    std::string tag;
    bool logFixed = true;
    bool logUpdate = true;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onFixed, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate(float) override {
        if (logFixed) Note("FixedUpdate", onFixed);
    }
    void Update(float) override {
        if (logUpdate) Note("Update", onUpdate);
    }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& act) {
        journal->push_back(tag + "." + hook);
        if (act) act(*this);
    }
};

// Collects log lines of one test; quiets stderr meanwhile.
class LogCapture {
public:
    struct Line {
        std::string message, trace;
        eng::LogType type;
    };
    LogCapture() {
        eng::Log::SetEcho(false);
        id_ = eng::Log::Subscribe([this](const std::string& m, const std::string& t, eng::LogType ty) {
            lines.push_back({m, t, ty});
        });
    }
    ~LogCapture() {
        eng::Log::Unsubscribe(id_);
        eng::Log::SetEcho(true);
    }
    int Count(eng::LogType t) const {
        int n = 0;
        for (const auto& l : lines) n += l.type == t;
        return n;
    }
    std::vector<Line> lines;

private:
    int id_ = 0;
};

}  // namespace rt
