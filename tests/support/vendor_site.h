// The vendor site in tests: an HTTP server on 127.0.0.1 on a thread of its
// own, so a test may block or wait on the window while it answers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class VendorSite {
public:
    VendorSite();
    ~VendorSite();
    VendorSite(const VendorSite&) = delete;
    VendorSite& operator=(const VendorSite&) = delete;

    // "http://127.0.0.1:PORT", no trailing slash.
    std::string base() const;

    // The answer for a path (without query); "*" answers every path that has
    // none of its own, and without it unknown paths answer 404.
    void set_body(const std::string& path, std::string body, int status = 200,
                  std::string content_type = "text/plain");
    // Answers the path only after a pause.
    void set_delay(const std::string& path, int milliseconds);
    // Announces the whole length, then sends the body in pieces with pauses.
    void set_stream(const std::string& path, std::string body, std::size_t chunk, int chunk_delay_ms);
    // Announces `announced` bytes, sends `body` and closes the connection.
    void set_truncated(const std::string& path, std::string body, std::size_t announced);

    // Answers the path only to a basic login with this user and password;
    // any other request gets 401 and the challenge.
    void set_login(const std::string& path, std::string user, std::string password);

    // Paths asked for, in order.
    std::vector<std::string> requests() const;
    std::size_t request_count(const std::string& path) const;

    // An address on which nothing listens.
    static std::string closed_address();

private:
    struct State;
    std::unique_ptr<State> state_;
};
