/*
 * Reads a plan in chunks through a callback, and PlanCollector measures each chunk before keeping
 * it. ReadPlanFile only supplies a callback over a file stream, so the limits are judged in one
 * place, Finish.
 */
#include "core/plan/plan_text.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Takes the plan's bytes chunk by chunk and counts its lines; the text is kept while the plan is
// within kLongestPlan lines.
class PlanCollector {
public:
    // False once the plan is larger than any plan.
    bool Add(std::span<const char> chunk) {
        // The count includes the chunk that breaks the limit, which is how Finish later knows to
        // refuse.
        bytes += chunk.size();
        if (bytes > kLargestPlanBytes) {
            return false;
        }
        newlines += static_cast<std::size_t>(std::count(chunk.begin(), chunk.end(), '\n'));
        if (!chunk.empty()) {
            endsInLineFeed = chunk.back() == '\n';
        }
        // Past the limit the text stops growing but the counting goes on, so the refusal can give
        // the full number of lines.
        if (Lines() <= kLongestPlan) {
            text.append(chunk.data(), chunk.size());
        }
        return true;
    }

    [[nodiscard]] std::string Finish(const std::string& name, std::string& out) {
        // Size is tested first: Add stops counting lines once the plan is too large, so Lines()
        // would be short.
        if (bytes > kLargestPlanBytes) {
            return name + " is larger than " + std::to_string(kLargestPlanBytes / (1024 * 1024)) +
                   " MiB, which no plan of at most " + std::to_string(kLongestPlan) + " lines needs";
        }
        if (Lines() > kLongestPlan) {
            return name + " has " + std::to_string(Lines()) + " lines: apply takes at most " +
                   std::to_string(kLongestPlan) + ", the heading included";
        }
        out = std::move(text);
        return {};
    }

private:
    // An unfinished last line counts too: "a\nb" and "a\nb\n" both have two lines, an empty plan
    // none.
    [[nodiscard]] std::size_t Lines() const { return newlines + (bytes > 0 && !endsInLineFeed ? 1 : 0); }

    std::string text;
    std::size_t bytes = 0;
    std::size_t newlines = 0;
    bool endsInLineFeed = false;
};

} // namespace

std::string ReadPlanChunks(const std::function<long(std::span<char>)>& read, const std::string& name,
                           std::string& text) {
    text.clear();
    PlanCollector collector;
    std::array<char, kChunk> chunk{};
    for (;;) {
        const long got = read(chunk);
        if (got < 0) {
            return name + " cannot be read";
        }
        if (got == 0 || !collector.Add(std::span(chunk).first(static_cast<std::size_t>(got)))) {
            return collector.Finish(name, text);
        }
    }
}

std::string ReadPlanFile(const std::filesystem::path& path, const std::string& name, std::string& text) {
    text.clear();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return name + " is a directory, not a file";
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return name + " cannot be read";
    }
    return ReadPlanChunks(
        [&file](std::span<char> chunk) -> long {
            file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            // A short last read sets the stream's fail bit but not its bad bit, so its bytes are
            // still delivered and the next call returns 0.
            return file.bad() ? -1 : static_cast<long>(file.gcount());
        },
        name, text);
}
