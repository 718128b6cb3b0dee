// The swap of a downloaded program for the running one at the end of the
// program: verify Pikorax.exe.tmp against its Ed25519 signature, move the
// running program to its ".bak" name, give the new file its versioned name,
// start it. Every step is checked; a failure puts back what was moved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace pikora {

inline constexpr std::string_view kUpdateDownloadPath = "/down/Pikorax.exe";
inline constexpr std::string_view kUpdateSignatureSuffix = ".sig";
inline constexpr std::string_view kUpdateTempName = "Pikorax.exe.tmp";
inline constexpr std::string_view kUpdateSignatureName = "Pikorax.exe.tmp.sig";
inline constexpr std::string_view kUpdateFixedBackupName = "Pikorax.exe.bak";

// The 32 key bytes of exactly 64 hex digits (blanks around them allowed).
std::optional<std::string> parse_update_public_key(std::string_view hex);

// True when `signature` (64 bytes) is the Ed25519 signature of `data` under `public_key` (32 bytes).
bool update_signature_valid(std::string_view data, std::string_view signature, std::string_view public_key);

// The file system and process start of the install; tests replace single steps.
class UpdateSystem {
public:
    virtual ~UpdateSystem() = default;
    virtual bool exists(const std::string& path);
    virtual std::optional<std::string> read(const std::string& path);
    [[nodiscard]] virtual bool remove(const std::string& path);
    // Never replaces an existing `to`.
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to);
    [[nodiscard]] virtual bool make_executable(const std::string& path);
    // Starts `path` with `args` as its argument list, no shell, no wait; the child's id.
    [[nodiscard]] virtual std::optional<pid_t> start(const std::string& path, const std::vector<std::string>& args);
};

UpdateSystem& real_update_system();

struct UpdateInstall {
    std::string program_dir;
    std::string own_program;     // the running program's file, from the running process
    std::string latest_version;  // as shown in Z标签_最新版本
    // The announced total when this run downloaded the file; a file of an
    // earlier run has none to meet.
    std::optional<std::uint64_t> announced_total;
    std::string public_key_hex;  // 站点设置/更新公钥 (its default is the vendor's key)
};

enum class UpdateInstallResult {
    NothingWaiting, // no Pikorax.exe.tmp
    Rejected,       // failed verification: the file and its signature deleted
    NotInstalled,   // a delete, rename or the start failed; what was moved is back
    RestoreFailed,  // as NotInstalled, but a rename back failed too
    Started,        // the new program runs; the caller ends the process with 0
};

UpdateInstallResult install_downloaded_update(const UpdateInstall& install, UpdateSystem& system = real_update_system());

// The running program's own file (/proc/self/exe); empty when unknown.
std::string running_program_file();

} // namespace pikora
