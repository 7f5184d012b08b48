// kelmo-services: the remote peers of the game, stood in for on this machine. It tells the time over
// NTP and in the Date header of web answers, and hosts static files with entity tags, so that the game
// plays with no internet and nothing leaves the machine. `./play` starts one; tests start their own.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Behaviour.h"
#include "Clock.h"
#include "NtpResponder.h"
#include "WebHost.h"

namespace {

constexpr const char* kUsage =
    "usage: kelmo-services [--port N] [--https-port N] [--files DIR] [--clock yyyy-MM-ddTHH:mm:ssZ]\n"
    "                      [--source I=ok|silent|slow:MSEC|zero|short|long]...\n"
    "  --port N        HTTP on 127.0.0.1:N and NTP on 127.0.0.1-4:N (UDP); 0 picks a free port (default 8123)\n"
    "  --https-port N  the web routes over TLS with a self-signed certificate; 0 picks a free port\n"
    "  --files DIR     folder served at /files/\n"
    "  --clock T       tell this instant instead of the machine's time\n"
    "  --source I=B    how time source I answers: 0-3 are the NTP hosts 127.0.0.1-4, 4-6 the web\n"
    "                  addresses /time/4 to /time/6\n"
    "Prints 'kelmo-services ready port=N' (and ' https=N') once serving; ends on SIGTERM or SIGINT.\n";

int Fail(const std::string& message) {
  std::cerr << "kelmo-services: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8123;
  int httpsPort = -1;
  std::filesystem::path files;
  services::Clock clock;
  services::Behaviours behaviours;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    try {
      if (a == "--help" || a == "-h") {
        std::cout << kUsage;
        return 0;
      } else if (a == "--port" && hasValue) {
        port = std::stoi(args[++i]);
      } else if (a == "--https-port" && hasValue) {
        httpsPort = std::stoi(args[++i]);
      } else if (a == "--files" && hasValue) {
        files = args[++i];
      } else if (a == "--clock" && hasValue) {
        const auto seconds = services::Clock::ParseUnixSeconds(args[++i]);
        if (!seconds) return Fail("--clock takes a time like 2030-05-01T09:00:00Z");
        clock.Fix(*seconds);
      } else if (a == "--source" && hasValue) {
        const std::string spec = args[++i];
        const size_t eq = spec.find('=');
        const auto behaviour = eq == std::string::npos ? std::nullopt : services::Behaviour::Parse(spec.substr(eq + 1));
        const int source = eq == std::string::npos ? -1 : std::stoi(spec.substr(0, eq));
        if (!behaviour || source < 0 || source > 6) return Fail("bad --source '" + spec + "'");
        behaviours[source] = *behaviour;
      } else {
        return Fail("unknown or incomplete argument '" + a + "'");
      }
    } catch (const std::exception&) {
      return Fail("bad value after '" + a + "'");
    }
  }
  if (port < 0 || port > 65535) return Fail("--port must be 0 to 65535");

  // Signals are taken by sigwait below; every thread started after this inherits the mask. A stop signal
  // that the starting shell chose to ignore would be dropped unseen, so both get their default back.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  services::WebHost web(behaviours, clock, files);
  services::NtpResponder ntp(behaviours, clock);
  // The HTTP port picks the number; the four NTP sockets must then get the same one.
  int bound = -1;
  for (int attempt = 0; attempt < 20 && bound < 0; ++attempt) {
    const int candidate = web.Bind(port);
    if (candidate < 0) break;
    if (ntp.Bind(static_cast<uint16_t>(candidate))) {
      bound = candidate;
    } else if (port != 0) {
      break;
    }
  }
  if (bound < 0) return Fail("port " + std::to_string(port) + " is taken");
  int boundHttps = -1;
  if (httpsPort >= 0) {
    boundHttps = web.BindTls(httpsPort);
    if (boundHttps < 0) return Fail("the TLS port cannot be opened");
  }

  web.Start();
  ntp.Start();
  std::cout << "kelmo-services ready port=" << bound;
  if (boundHttps >= 0) std::cout << " https=" << boundHttps;
  std::cout << std::endl;

  int signal = 0;
  sigwait(&stopSignals, &signal);
  ntp.Stop();
  web.Stop();
  return 0;
}
