// A new file written and synced beside the file it is to replace, and put in
// its place only by commit(). Lets a caller do something in between (move the
// old file to a backup name) without ever leaving the target half-written.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

class StagedFile {
public:
    // Writes `bytes` to a new file in the directory of `target`.
    StagedFile(std::string target, std::string_view bytes);
    // Removes the new file unless it was committed.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Every byte was written and synced.
    bool ok() const { return ok_; }
    // Renames the new file over the target (replacing it) and syncs the directory.
    [[nodiscard]] bool commit();

private:
    std::string target_;
    std::string temp_;
    bool ok_ = false;
    bool committed_ = false;
};

} // namespace pikora
