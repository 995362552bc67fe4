/*
 * Sends each log line to the console and then to the registered sinks, all under one mutex that
 * also guards the settings. LogCapture is built on top as a sink that copies entries into its own
 * state, behind a second mutex, so entries can be read while other threads log.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool consoleEnabled = true;
    LogLevel consoleLevel = LogLevel::Info;
    std::shared_ptr<spdlog::logger> console;
};

LogState& State() {
    // Built on first use and never deleted, so the state is still there for static objects that
    // log while the program exits.
    static LogState* state = [] {
        auto* s = new LogState();
        s->console = spdlog::stderr_color_mt("scrapfur");
        s->console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return s;
    }();
    return *state;
}

} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The level filter relies on LogLevel being declared in rising severity.
    if (s.consoleEnabled && level >= s.consoleLevel) {
        switch (level) {
        case LogLevel::Info: s.console->info(text); break;
        case LogLevel::Warning: s.console->warn(text); break;
        case LogLevel::Error: s.console->error(text); break;
        }
    }
    if (s.sinks.empty()) {
        return;
    }
    LogEntry entry{level, std::string(text)};
    for (auto& [id, sink] : s.sinks) {
        // The log's mutex is held here and is not recursive, so a sink must not write to the log
        // or add or remove sinks. Sinks run in id order, which is the order they were added.
        sink(entry);
    }
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleEnabled = enabled;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : m_State(std::make_unique<State>()) {
    // The sink holds a bare pointer to the heap state, which is why a capture must unregister
    // before that state goes.
    m_SinkId = Log::AddSink([state = m_State.get()](const LogEntry& entry) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back(entry);
    });
}

// RemoveSink waits for the log's mutex, so a Write in progress finishes first and none can reach
// m_State once it returns. The member is destroyed only after this body.
LogCapture::~LogCapture() { Log::RemoveSink(m_SinkId); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->entries;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(m_State->mutex);
    return static_cast<int>(std::count_if(m_State->entries.begin(), m_State->entries.end(),
                                          [&](const LogEntry& e) { return e.level == level && e.text == text; }));
}

int LogCapture::CountContaining(LogLevel level, std::string_view part) const {
    std::lock_guard lock(m_State->mutex);
    return static_cast<int>(std::count_if(m_State->entries.begin(), m_State->entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(part) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_State->mutex);
    m_State->entries.clear();
}

} // namespace Engine
