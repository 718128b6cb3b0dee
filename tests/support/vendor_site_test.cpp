// The test site must answer exactly as told, or the window tests built on it
// prove nothing.
#include "support/vendor_site.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>

namespace {

// The five-second limit turns a site that hangs into a failed request instead of a stuck test.
httplib::Client client_of(const VendorSite& site)
{
    httplib::Client c(site.base());
    c.set_read_timeout(5, 0);
    return c;
}

TEST(VendorSite, AnswersBodiesStatusesAndRecordsPaths)
{
    VendorSite site;
    // The explicit length keeps the zero byte; without it the string would end after "ab".
    site.set_body("/soft/a.txt", std::string("ab\0c", 4));
    site.set_body("/fail", "", 500);
    auto c = client_of(site);
    auto r = c.Get("/soft/a.txt?x=1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, std::string("ab\0c", 4));
    EXPECT_EQ(c.Get("/fail")->status, 500);
    EXPECT_EQ(c.Get("/nothing")->status, 404);
    // The log holds the path without its query, and the 500 and 404 answers are in it as well.
    EXPECT_EQ(site.requests(), (std::vector<std::string>{"/soft/a.txt", "/fail", "/nothing"}));
}

TEST(VendorSite, StreamsWithLengthAndTruncates)
{
    VendorSite site;
    // Ten pieces with nine pauses of 5 ms between them, far below the client's read timeout.
    site.set_stream("/down/f", std::string(1000, 'x'), 100, 5);
    site.set_truncated("/down/t", "12345", 50);
    auto c = client_of(site);
    auto r = c.Get("/down/f");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body.size(), 1000u);
    EXPECT_EQ(r->get_header_value("Content-Length"), "1000");
    auto t = c.Get("/down/t");
    // A failed request and a short body both pass; only a full 50 bytes would be wrong.
    EXPECT_FALSE(t && t->body.size() == 50u);
}

TEST(VendorSite, ShutsDownDuringASlowAnswer)
{
    auto site = std::make_unique<VendorSite>();
    site->set_body("/slow", "late");
    site->set_delay("/slow", 60000);
    httplib::Client c(site->base());
    // The client gives up after 200 ms, while the site is still in its minute-long pause, so the
    // reset below has to cut a running pause short.
    c.set_read_timeout(0, 200000);
    EXPECT_FALSE(c.Get("/slow"));
    site.reset(); // must not wait out the minute
}

TEST(VendorSite, AsksForItsLogin)
{
    VendorSite site;
    site.set_body("/down/f", "file");
    site.set_login("/down/f", "anonymous", "a@b.c");
    auto c = client_of(site);
    auto refused = c.Get("/down/f");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_EQ(refused->get_header_value("WWW-Authenticate"), "Basic realm=\"vendor\"");
    c.set_basic_auth("anonymous", "wrong");
    EXPECT_EQ(c.Get("/down/f")->status, 401);
    c.set_basic_auth("anonymous", "a@b.c");
    auto let_in = c.Get("/down/f");
    ASSERT_TRUE(let_in);
    EXPECT_EQ(let_in->status, 200);
    EXPECT_EQ(let_in->body, "file");
}

TEST(VendorSite, ClosedAddressRefuses)
{
    httplib::Client c(VendorSite::closed_address().substr(0, VendorSite::closed_address().size() - 1));
    c.set_connection_timeout(1, 0);
    EXPECT_FALSE(c.Get("/"));
}

} // namespace
