// Draws the 49 number balls and the blank placeholder and writes them, GIF
// encoded by giflib, as byte arrays into a C++ source file.
//   make_ball_images <output.cpp>
#include "core/board/number_attributes.h"
#include "core/common/encoding.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 36;
constexpr int kSub = 4; // supersampling per axis

struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Digits 6 wide, 10 high, two-pixel strokes.
const char* const kDigits[10][10] = {
    {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "######"},
    {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######"},
    {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "....##", "##..##", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##.", "...##.", "...##."},
    {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "....##", "##..##", ".####."},
    {".####.", "##..##", "##....", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", "..##..", "..##..", "..##.."},
    {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "##..##", ".####."},
};
constexpr int kDigitW = 6, kDigitH = 10, kDigitGap = 1;

// The wave comes from the program's one attribute table, so a picture can
// never disagree with the board or the records.
Rgb wave_colour(int n)
{
    const std::string& wave = pikora::attributes_of(n).wave;
    if (wave == gbk::from_utf8("红"))
        return {214, 28, 36};
    if (wave == gbk::from_utf8("蓝"))
        return {28, 92, 214};
    if (wave == gbk::from_utf8("绿"))
        return {22, 158, 62};
    throw std::runtime_error("no wave for " + std::to_string(n));
}

struct Picture {
    std::array<Rgb, kSize * kSize> rgb;
    std::array<bool, kSize * kSize> opaque;
};

// One sample of the ball at (x, y) in pixel units; false outside the ball.
bool sample(double x, double y, Rgb base, bool blank, const std::string& digits, Rgb& out)
{
    const double cx = 18, cy = 18, radius = 17.2;
    const double dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
    if (d > radius)
        return false;
    // Lit from the upper left: bright spot, darker rim.
    const double hx = x - 12.5, hy = y - 11.0;
    const double h = std::sqrt(hx * hx + hy * hy) / (radius * 1.55);
    Rgb c = mix(mix(base, Rgb{255, 255, 255}, blank ? 0.55 : 0.45), base, std::min(1.0, h * 1.4));
    c = mix(c, mix(base, Rgb{0, 0, 0}, blank ? 0.15 : 0.45), std::clamp((d / radius - 0.72) / 0.28, 0.0, 1.0));
    if (d > radius - 0.9)
        c = mix(c, Rgb{0, 0, 0}, blank ? 0.12 : 0.35);
    // The white face that carries the number.
    const double face = 11.4;
    if (d <= face) {
        c = blank ? Rgb{246, 246, 246} : Rgb{255, 255, 255};
        if (d > face - 1.0)
            c = mix(c, Rgb{150, 150, 150}, blank ? 0.25 : 0.6);
    }
    if (!digits.empty()) {
        const int w = int(digits.size()) * kDigitW + (int(digits.size()) - 1) * kDigitGap;
        const double left = cx - w / 2.0, top = cy - kDigitH / 2.0;
        const int px = int(std::floor(x - left)), py = int(std::floor(y - top));
        if (py >= 0 && py < kDigitH && px >= 0 && px < w) {
            const int k = px / (kDigitW + kDigitGap), col = px % (kDigitW + kDigitGap);
            if (col < kDigitW && kDigits[digits[std::size_t(k)] - '0'][py][col] == '#')
                c = {0, 0, 0};
        }
    }
    // Gloss highlight.
    const double gx = (x - 12.0) / 6.5, gy = (y - 7.5) / 3.6;
    const double g = 1.0 - (gx * gx + gy * gy);
    if (g > 0 && d > face)
        c = mix(c, Rgb{255, 255, 255}, std::min(0.75, g * 1.2));
    out = c;
    return true;
}

Picture draw(Rgb base, bool blank, const std::string& digits)
{
    // Half-covered edge pixels blend into the page's grey.
    const Rgb matte{240, 240, 240};
    Picture pic;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Rgb sum;
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    Rgb c;
                    if (sample(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub, base, blank, digits, c)) {
                        sum.r += c.r, sum.g += c.g, sum.b += c.b;
                        ++hits;
                    }
                }
            const int i = y * kSize + x;
            const double cover = double(hits) / (kSub * kSub);
            pic.opaque[std::size_t(i)] = cover >= 0.3;
            if (hits)
                pic.rgb[std::size_t(i)] = mix(matte, Rgb{sum.r / hits, sum.g / hits, sum.b / hits}, cover);
        }
    return pic;
}

// `step` is the first rounding of the colour channels.
std::string encode(const Picture& pic, int first_step)
{
    // Index 0 is the transparent corner; the ball's colours fill at most 255 more,
    // coarser steps only when a picture would need more.
    using Key = std::array<int, 3>;
    std::map<Key, int> index;
    std::vector<Key> keys(pic.rgb.size());
    for (int step = first_step;; ++step) {
        index.clear();
        for (std::size_t i = 0; i < pic.rgb.size(); ++i) {
            if (!pic.opaque[i])
                continue;
            auto q = [step](double v) { return std::clamp(int(std::lround(v / step)) * step, 0, 255); };
            keys[i] = {q(pic.rgb[i].r), q(pic.rgb[i].g), q(pic.rgb[i].b)};
            index.emplace(keys[i], 0);
        }
        if (index.size() <= 255)
            break;
    }
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    int next = 1;
    for (auto& [key, id] : index) {
        id = next++;
        map->Colors[id] = {GifByteType(key[0]), GifByteType(key[1]), GifByteType(key[2])};
    }
    map->Colors[0] = {240, 240, 240};

    std::string out;
    auto write = [](GifFileType* f, const GifByteType* data, int n) {
        static_cast<std::string*>(f->UserData)->append(reinterpret_cast<const char*>(data), std::size_t(n));
        return n;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write, &error);
    if (!gif)
        throw std::runtime_error("EGifOpen failed");
    EGifSetGifVersion(gif, true);
    const GifByteType control[4] = {0x01, 0, 0, 0}; // transparent index 0
    bool ok = EGifPutScreenDesc(gif, kSize, kSize, 8, 0, map) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, kSize, kSize, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < kSize; ++y) {
        GifPixelType line[kSize];
        for (int x = 0; x < kSize; ++x) {
            const std::size_t i = std::size_t(y * kSize + x);
            line[x] = pic.opaque[i] ? GifPixelType(index.at(keys[i])) : 0;
        }
        ok = EGifPutLine(gif, line, kSize) == GIF_OK;
    }
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    if (!ok)
        throw std::runtime_error("GIF encoding failed");
    return out;
}

void write_array(std::ofstream& os, const std::string& name, const std::string& bytes)
{
    os << "const unsigned char " << name << "[" << bytes.size() << "] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0)
            os << "\n   ";
        char buf[8];
        std::snprintf(buf, sizeof buf, " 0x%02x,", unsigned(static_cast<unsigned char>(bytes[i])));
        os << buf;
    }
    os << "\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    try {
        const std::string tmp = std::string(argv[1]) + ".tmp";
        std::ofstream os(tmp, std::ios::binary);
        os << "// Generated by make_ball_images; do not edit.\n"
              "#include \"core/common/ball_images.h\"\n\nnamespace {\n\n";
        for (int n = 1; n <= 49; ++n)
            write_array(os, "kBall" + std::to_string(n), encode(draw(wave_colour(n), false, std::to_string(n)), 1));
        // Few shades keep the placeholder small, so the live test tells it apart by length.
        write_array(os, "kBlank", encode(draw(Rgb{198, 198, 204}, true, ""), 20));
        os << "\n#define B(n) std::string_view(reinterpret_cast<const char*>(kBall##n), sizeof kBall##n)\n"
              "const std::string_view kBalls[50] = {{},\n";
        for (int n = 1; n <= 49; ++n)
            os << "    B(" << n << "),\n";
        os << "};\n#undef B\n\n} // namespace\n\nnamespace pikora {\n\n"
              "std::string_view ball_image(int number)\n{\n"
              "    return number >= 1 && number <= 49 ? kBalls[number] : std::string_view();\n}\n\n"
              "std::string_view blank_ball_image()\n{\n"
              "    return std::string_view(reinterpret_cast<const char*>(kBlank), sizeof kBlank);\n}\n\n"
              "} // namespace pikora\n";
        os.close();
        if (!os || std::rename(tmp.c_str(), argv[1]) != 0)
            throw std::runtime_error("cannot write " + std::string(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_ball_images: %s\n", e.what());
        return 1;
    }
    return 0;
}
