/*
 * Answers HTTP requests on the server's threads from a table that the test thread fills. A setter
 * stores an Answer under its path; State::serve logs the request, copies the matching row, checks
 * the login, waits out the delay and sends the body whole or through a content provider. One mutex
 * guards the table, the request log and the stopping flag. The destructor raises that flag before
 * it stops the server and joins the thread, so that pauses in progress end early.
 */
#include "support/vendor_site.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

// One row of the table. The defaults count: set_delay or set_login on a path without a row creates
// one with status 200 and an empty body, which from then on hides "*" for that path.
struct Answer {
    std::string body;
    int status = 200;
    std::string content_type = "text/plain";
    int delay_ms = 0;
    std::size_t chunk = 0; // 0: in one piece
    int chunk_delay_ms = 0;
    std::size_t announced = 0; // > body.size(): truncated
    std::string login;         // "Basic <base64 of user:password>", empty: none asked
};

// Three bytes give four digits; a rest of one byte ends in "==", of two in "=". For "ab" v is
// 0x616200, which gives "YWI=". The casts keep bytes above 127 from spilling sign bits into v.
std::string base64(const std::string& in)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
        for (int s = 18; s >= 0; s -= 6)
            out += digits[(v >> s) & 63];
    }
    if (i < in.size()) {
        unsigned v = (unsigned char)in[i] << 16;
        if (i + 1 < in.size())
            v |= (unsigned char)in[i + 1] << 8;
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < in.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace

struct VendorSite::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopping_cv;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;

    // A pause that ends early when the site shuts down; false then.
    bool pause(int ms)
    {
        // The wait releases the mutex, so setters and other requests go on meanwhile. The flag is
        // also tested before sleeping: a pause begun after shutdown returns false at once.
        std::unique_lock lock(mutex);
        return !stopping_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
    }

    void serve(const httplib::Request& req, httplib::Response& res)
    {
        Answer a;
        {
            std::lock_guard lock(mutex);
            // Logged before the lookup and the login check, so requests answered 404 or 401 count
            // too.
            requests.push_back(req.path);
            auto it = answers.find(req.path);
            if (it == answers.end())
                it = answers.find("*");
            if (it == answers.end()) {
                res.status = 404;
                return;
            }
            // Copied so that the lock can go before the delay: pause locks the same mutex, which
            // is not recursive.
            a = it->second;
        }
        if (!a.login.empty() && req.get_header_value("Authorization") != a.login) {
            res.status = 401;
            res.set_header("WWW-Authenticate", "Basic realm=\"vendor\"");
            return;
        }
        if (a.delay_ms > 0 && !pause(a.delay_ms))
            return;
        res.status = a.status;
        if (a.chunk == 0 && a.announced <= a.body.size()) {
            res.set_content(a.body, a.content_type.c_str());
            return;
        }
        const std::size_t length = std::max(a.announced, a.body.size());
        // The provider runs after serve has returned and its local Answer is gone, so the lambda
        // shares ownership of the body.
        auto body = std::make_shared<std::string>(std::move(a.body));
        const std::size_t chunk = a.chunk ? a.chunk : body->size();
        const int chunk_delay = a.chunk_delay_ms;
        res.set_content_provider(
            length, a.content_type.c_str(),
            [this, body, chunk, chunk_delay](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The provider is called until the announced length is reached. With "12345"
                // announced as 50, the first call sends 5 bytes and the second, at offset 5, ends
                // here.
                if (offset >= body->size())
                    return false; // announced more than there is: close
                if (offset > 0 && chunk_delay > 0 && !pause(chunk_delay))
                    return false;
                const std::size_t n = std::min(chunk, body->size() - offset);
                sink.write(body->data() + offset, n);
                return true;
            });
    }
};

VendorSite::VendorSite() : state_(std::make_unique<State>())
{
    State* s = state_.get();
    s->server.Get(".*", [s](const httplib::Request& req, httplib::Response& res) { s->serve(req, res); });
    s->port = s->server.bind_to_any_port("127.0.0.1");
    s->thread = std::thread([s] { s->server.listen_after_bind(); });
    // The socket listens from bind on, so early requests wait in its backlog.
}

VendorSite::~VendorSite()
{
    {
        // Set under the mutex, so no pause can read the flag as false and then miss the
        // notification before it sleeps.
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopping_cv.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string VendorSite::base() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

void VendorSite::set_body(const std::string& path, std::string body, int status, std::string content_type)
{
    std::lock_guard lock(state_->mutex);
    // An existing row is reused: its delay and login stay, while chunk and announced are reset so
    // that an earlier stream or truncation no longer shapes the answer.
    Answer& a = state_->answers[path];
    a.body = std::move(body);
    a.status = status;
    a.content_type = std::move(content_type);
    a.chunk = 0;
    a.announced = 0;
}

void VendorSite::set_delay(const std::string& path, int milliseconds)
{
    std::lock_guard lock(state_->mutex);
    state_->answers[path].delay_ms = milliseconds;
}

void VendorSite::set_stream(const std::string& path, std::string body, std::size_t chunk, int chunk_delay_ms)
{
    std::lock_guard lock(state_->mutex);
    Answer& a = state_->answers[path];
    a.body = std::move(body);
    a.status = 200;
    a.content_type = "application/octet-stream";
    // At least 1, because 0 stands for a body sent in one piece.
    a.chunk = std::max<std::size_t>(chunk, 1);
    a.chunk_delay_ms = chunk_delay_ms;
    a.announced = 0;
}

void VendorSite::set_truncated(const std::string& path, std::string body, std::size_t announced)
{
    std::lock_guard lock(state_->mutex);
    Answer& a = state_->answers[path];
    a.body = std::move(body);
    a.status = 200;
    a.content_type = "application/octet-stream";
    a.chunk = 0;
    a.announced = announced;
}

void VendorSite::set_login(const std::string& path, std::string user, std::string password)
{
    std::lock_guard lock(state_->mutex);
    state_->answers[path].login = "Basic " + base64(user + ":" + password);
}

std::vector<std::string> VendorSite::requests() const
{
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::size_t VendorSite::request_count(const std::string& path) const
{
    std::lock_guard lock(state_->mutex);
    return std::size_t(std::count(state_->requests.begin(), state_->requests.end(), path));
}

std::string VendorSite::closed_address()
{
    // A port the kernel just handed out and nobody listens on any more.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zero port asks the kernel for a free one; getsockname then writes the number it chose
    // into addr.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
}
