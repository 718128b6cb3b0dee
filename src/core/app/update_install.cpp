/*
 * Installs a downloaded update that waits beside the program. The file is first checked against a
 * detached libsodium signature and, if known, its announced size; only then is the running program
 * renamed to a backup, the download renamed to its versioned name, made executable and started.
 * File and process steps go through the UpdateSystem passed in. A failure after the first rename
 * undoes the renames, and the result tells whether the old state came back.
 */
#include "core/app/update_install.h"

#include "core/common/files.h"
#include "core/common/gbk_text.h"
#include "core/app/update_manifest.h"

#include <sodium.h>

#include <climits>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace pikora {

// Takes the key as hex text, two digits per byte, with surrounding blanks trimmed. The digits a7
// become 10 * 16 + 7 = 167; a wrong length or a non-hex character gives nullopt.
std::optional<std::string> parse_update_public_key(std::string_view hex)
{
    std::string digits = gbk::trim(hex);
    if (digits.size() != 2 * crypto_sign_PUBLICKEYBYTES)
        return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string key;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        int hi = value(digits[i]), lo = value(digits[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        key.push_back(char(hi * 16 + lo));
    }
    return key;
}

bool update_signature_valid(std::string_view data, std::string_view signature, std::string_view public_key)
{
    // The verify call takes bare pointers for the signature and key and reads fixed lengths from
    // them, so the sizes must be checked first.
    if (signature.size() != crypto_sign_BYTES || public_key.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    if (sodium_init() < 0)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                                       reinterpret_cast<const unsigned char*>(public_key.data())) == 0;
}

bool UpdateSystem::exists(const std::string& path) { return file_exists(path); }

std::optional<std::string> UpdateSystem::read(const std::string& path) { return read_file(path); }

bool UpdateSystem::remove(const std::string& path) { return delete_file(path); }

bool UpdateSystem::rename(const std::string& from, const std::string& to) { return rename_file(from, to); }

bool UpdateSystem::make_executable(const std::string& path) { return ::chmod(path.c_str(), 0755) == 0; }

std::optional<pid_t> UpdateSystem::start(const std::string& path, const std::vector<std::string>& args)
{
    // argv borrows the strings of args, which outlive the spawn call. It must end with a null
    // pointer, and args[0] becomes the program's own name.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return std::nullopt;
    // The new program gets none of this one's open files or sockets.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    // posix_spawn returns the error number itself instead of setting errno, and it does not wait
    // for the new program to end.
    int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return std::nullopt;
    return pid;
}

UpdateSystem& real_update_system()
{
    static UpdateSystem system;
    return system;
}

namespace {

// Everything the file must pass before anything is moved or started.
bool verified(const UpdateInstall& in, UpdateSystem& sys, const std::string& tmp, const std::string& sig)
{
    // The name is later the target of the rename, so a version that yields no name has to fail
    // here.
    if (UpdateFileName(in.latest_version).empty())
        return false;
    std::optional<std::string> key = parse_update_public_key(in.public_key_hex);
    if (!key)
        return false;
    std::optional<std::string> signature = sys.read(sig);
    if (!signature || signature->size() != crypto_sign_BYTES)
        return false;
    std::optional<std::string> data = sys.read(tmp);
    if (!data)
        return false;
    // Without an announced total the size goes unchecked and the signature alone decides.
    if (in.announced_total && data->size() != *in.announced_total)
        return false;
    return update_signature_valid(*data, *signature, *key);
}

} // namespace

UpdateInstallResult install_downloaded_update(const UpdateInstall& in, UpdateSystem& sys)
{
    const std::string dir = in.program_dir + "/";
    const std::string tmp = dir + std::string(kUpdateTempName);
    const std::string sig = dir + std::string(kUpdateSignatureName);
    if (!sys.exists(tmp))
        return UpdateInstallResult::NothingWaiting;

    if (!verified(in, sys, tmp, sig)) {
        // A delete that fails leaves the file for the next end, which verifies it again.
        (void)sys.remove(tmp);
        if (sys.exists(sig))
            (void)sys.remove(sig);
        return UpdateInstallResult::Rejected;
    }

    // The verified download and its signature stay in place here, so a later call can try again.
    if (in.own_program.empty())
        return UpdateInstallResult::NotInstalled;
    const std::string fixed_backup = dir + std::string(kUpdateFixedBackupName);
    if (sys.exists(fixed_backup) && !sys.remove(fixed_backup))
        return UpdateInstallResult::NotInstalled;

    const std::string own_backup = in.own_program + ".bak";
    // Linux lets a running program's file be renamed, as the process holds the file and not its
    // name. From here on, each failure must put this name back.
    if (!sys.rename(in.own_program, own_backup))
        return UpdateInstallResult::NotInstalled;

    const std::string new_program = dir + UpdateFileName(in.latest_version);
    if (!sys.rename(tmp, new_program)) {
        return sys.rename(own_backup, in.own_program) ? UpdateInstallResult::NotInstalled
                                                      : UpdateInstallResult::RestoreFailed;
    }

    if (!sys.make_executable(new_program) || !sys.start(new_program, {new_program})) {
        // Undone in reverse order: if the new name equals the old program's name, it must be free
        // before the backup can return to it.
        bool back = sys.rename(new_program, tmp);
        // The rename stands left of && back, so the old program is restored even when the first
        // step failed.
        back = sys.rename(own_backup, in.own_program) && back;
        return back ? UpdateInstallResult::NotInstalled : UpdateInstallResult::RestoreFailed;
    }

    // The signature has served; one left behind is deleted with the next download.
    (void)sys.remove(sig);
    return UpdateInstallResult::Started;
}

// Call this before an install: the link follows the file, so after the rename it names the backup.
// An empty result makes the install stop at NotInstalled.
std::string running_program_file()
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink writes no terminating NUL, so the length has to come from n.
    return n > 0 ? std::string(buf, std::size_t(n)) : std::string();
}

} // namespace pikora
