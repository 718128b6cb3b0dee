// A stand-in for a new build: when started it leaves a mark beside itself
// with its own file, its argument count and its first argument.
#include <climits>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return 1;
    std::string exe(buf, std::size_t(n));
    std::string mark = exe.substr(0, exe.rfind('/')) + "/update_started.mark";
    std::ofstream out(mark + ".part");
    out << exe << "\n" << argc << "\n" << (argc > 0 ? argv[0] : "") << "\n";
    out.close();
    return std::rename((mark + ".part").c_str(), mark.c_str()) == 0 ? 0 : 1;
}
