#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

class Log;

// Writes pictures of the screen as PNG files on a thread of its own, so taking one costs the
// frame only its drawing. Failures are logged on the caller's thread, by the next call.
class PictureWriter {
public:
    explicit PictureWriter(Log& log) : log_(log) {}
    ~PictureWriter();  // waits for every picture given
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Queues `surface` (RGBA32 or BGRA32), which nobody may change until it is written: either
    // the writer's alone, or borrowed with a deleter that does nothing and a finish() before reuse.
    void write(std::shared_ptr<const SDL_Surface> surface, std::filesystem::path file);
    // Waits until every picture given so far is on disk (or has failed, logged).
    void wait();
    // Waits as `wait` does. False if any picture failed since the last call, whenever its failure
    // was logged.
    bool finish();

private:
    struct Job {
        std::shared_ptr<const SDL_Surface> surface;
        std::filesystem::path file;
    };
    void run();
    void logFailures(std::vector<std::string> failures);

    Log& log_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::vector<std::string> failures_;
    bool failedSinceFinish_ = false;  // the caller's thread's alone
    std::thread thread_;  // started with the first picture
};

}  // namespace velmora
