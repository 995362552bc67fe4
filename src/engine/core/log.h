#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// The one engine log. Writes go to the console (stderr) and to every registered sink.
/// Safe to call from any thread; sinks run on the writing thread, under the log's lock.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    /// Console lines below this level are dropped (sinks still see everything).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

/// Records every log line written while it is alive; tests assert exact texts with it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    /// Number of lines of the level whose text equals `text` exactly.
    int Count(LogLevel level, std::string_view text) const;
    /// Number of lines of the level whose text contains `part`.
    int CountContaining(LogLevel level, std::string_view part) const;
    bool Has(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear();

private:
    struct State;
    std::unique_ptr<State> m_State;
    int m_SinkId;
};

} // namespace Engine
