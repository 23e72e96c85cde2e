// A PulseAudio server of the test's own with one null sink ("null", its monitor "null.monitor"),
// reached through PULSE_SERVER while the object lives; `pactl` reads what the server sees.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"

// Forks a `pulseaudio` child whose socket, home and log lie in a temporary folder, then points
// this process's environment at that socket. The constructor returns once `pactl` gets an answer
// or 20 seconds have passed. The static queries find the server through that environment variable,
// so they mean this server only while an object lives.
class PulseServer {
public:
    PulseServer() {
        std::string socket = folder_.path() + "/native";
        // putenv keeps the pointer it is given, so these strings must last until the exec.
        std::string runtime = "PULSE_RUNTIME_PATH=" + folder_.path();
        std::string home = "HOME=" + folder_.path();
        std::string protocol = "module-native-protocol-unix auth-anonymous=1 socket=" + socket;
        // Output still buffered here would be copied into the child and written twice.
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            // Outlasts the exec, so the server also ends when the test dies without running the
            // destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            putenv(runtime.data());
            putenv(home.data());
            freopen("/dev/null", "w", stdout);
            freopen((folder_.path() + "/server.log").c_str(), "w", stderr);
            execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                   "--disallow-exit", "-L", "module-null-sink sink_name=null", "-L",
                   protocol.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answers() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(answers()) << "pulseaudio and pactl (scripts/install-deps.sh) are needed: "
                               << TempFolder::read(folder_.path() + "/server.log");
    }
    ~PulseServer() {
        unsetenv("PULSE_SERVER");
        // After a failed fork `pid_` is -1, and kill(-1) would signal every process it may.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    static bool answers() { return std::system("pactl info >/dev/null 2>&1") == 0; }

    // "Corked:" of every stream playing on the server, as `pactl list sink-inputs` shows them.
    static std::vector<bool> corkedStreams() {
        std::vector<bool> corked;
        FILE* pactl = popen("pactl list sink-inputs 2>/dev/null", "r");
        // An empty list can mean no streams or no `pactl` output.
        if (!pactl) return corked;
        char line[512];
        while (std::fgets(line, sizeof line, pactl)) {
            std::string text = line;
            auto at = text.find("Corked: ");
            // The label is 8 characters long: "Corked: yes" gives true, "Corked: no" false.
            if (at != std::string::npos) corked.push_back(text.compare(at + 8, 3, "yes") == 0);
        }
        pclose(pactl);
        return corked;
    }

private:
    TempFolder folder_;
    pid_t pid_ = -1;
};
