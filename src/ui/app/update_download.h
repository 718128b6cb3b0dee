// The update download over Qt Network on a thread of its own: the file is
// written as its bytes arrive, then its signature (the file's address with
// ".sig") beside it; the task's event routine hears event 3 (the announced
// size) and event 4 (the end, success or failure) on that thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct DownloadTask {
    std::string address;     // the source URL
    std::string target_file; // the file to write, replaced from its first byte
    int stall_ms = 20000;    // the longest pause in a transfer before it fails
    // The login given once to a server that asks for one.
    std::string user_name = "anonymous";
    std::string password;
    // Called on the download's thread with an event and its value; returns 0.
    std::function<int(int event, double value)> event_routine;
};

class NetworkDownload {
public:
    NetworkDownload();
    ~NetworkDownload();
    NetworkDownload(const NetworkDownload&) = delete;
    NetworkDownload& operator=(const NetworkDownload&) = delete;

    // False while a task runs.
    bool start_task(const DownloadTask& task);
    std::uint64_t bytes_received() const { return received_.load(); }
    // The total size the server announced, 0 until it has.
    std::uint64_t announced_total() const { return total_.load(); }
    // Stops the task and waits until its thread has ended; no event reaches
    // the routine once this has begun. Harmless when no task is active.
    void stop_task();

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer_;
    std::atomic<std::uint64_t> received_{0};
    std::atomic<std::uint64_t> total_{0};
};
