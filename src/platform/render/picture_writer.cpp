/*
 * Passes pictures from the caller's thread to one background thread through a queue, and carries
 * failures back. write queues a job and wakes run, which takes jobs in order and encodes each with
 * the lock released. mutex_ guards the queue, the two flags run reads or sets, and the failure
 * list; the log is used only on the caller's side.
 */
#include "platform/render/picture_writer.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/render/png_file.h"

namespace velmora {

PictureWriter::~PictureWriter() {
    finish();
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PictureWriter::write(std::shared_ptr<const SDL_Surface> surface, std::filesystem::path file) {
    std::vector<std::string> failures;
    {
        std::lock_guard lock(mutex_);
        failures.swap(failures_);
        jobs_.push_back({std::move(surface), std::move(file)});
        if (!thread_.joinable()) thread_ = std::thread(&PictureWriter::run, this);
    }
    wake_.notify_one();
    logFailures(std::move(failures));
}

void PictureWriter::wait() {
    std::vector<std::string> failures;
    {
        std::unique_lock lock(mutex_);
        // A job leaves the queue before it is written, so an empty queue alone would miss the one
        // in hand.
        done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
        failures.swap(failures_);
    }
    logFailures(std::move(failures));
}

bool PictureWriter::finish() {
    wait();
    return !std::exchange(failedSinceFinish_, false);
}

void PictureWriter::logFailures(std::vector<std::string> failures) {
    for (const std::string& failure : failures) log_.warn(failure);
    failedSinceFinish_ = failedSinceFinish_ || !failures.empty();
}

void PictureWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping does not cut the queue short: the thread ends only once no job is left.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        const std::string why = writePngFile(*job.surface, job.file, {.opaque = true, .fast = true});
        // Let go before busy_ clears, so the writer holds no reference once wait returns.
        job.surface.reset();
        lock.lock();
        busy_ = false;
        if (!why.empty()) failures_.push_back("cannot write " + job.file.string() + ": " + why);
        if (jobs_.empty()) done_.notify_all();
    }
}

}  // namespace velmora
