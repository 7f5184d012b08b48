// kelmo-services: the remote peers of the game, stood in for on this machine. It tells the time over
// NTP and in the Date header of web answers, hosts static files with entity tags, keeps the document
// database and plays the game server, so that the game plays with no internet and nothing leaves the
// machine. Every route can be made to fail on purpose. `./play` starts one; tests start their own.
// docs/services.md tells an operator how to seed and read it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Behaviour.h"
#include "Clock.h"
#include "DataFolder.h"
#include "DocumentStore.h"
#include "Faults.h"
#include "GameServer.h"
#include "NtpResponder.h"
#include "WebHost.h"

namespace {

constexpr const char* kUsage =
    "usage: kelmo-services [--port N] [--game-port N] [--https-port N] [--data DIR] [--files DIR]\n"
    "                      [--clock yyyy-MM-ddTHH:mm:ssZ] [--source I=ok|silent|slow:MSEC|zero|short|long]...\n"
    "                      [--fault ROUTE=MODE]...\n"
    "  --port N        HTTP on 127.0.0.1:N and NTP on 127.0.0.1-4:N (UDP); 0 picks a free port (default 8123)\n"
    "  --game-port N   every HTTP route on 127.0.0.1:N as well (the editor's game server is 21090); 0 picks one\n"
    "  --https-port N  the web routes over TLS with a self-signed certificate; 0 picks a free port\n"
    "  --data DIR      keeps the documents (DIR/documents/<collection>/<id>.json), the game server's players\n"
    "                  and relations (DIR/gameserver/) and the static files (DIR/files/); made when missing\n"
    "  --files DIR     folder served at /files/ (default DIR/files of --data)\n"
    "  --clock T       tell this instant instead of the machine's time\n"
    "  --source I=B    how time source I answers: 0-3 are the NTP hosts 127.0.0.1-4, 4-6 the web\n"
    "                  addresses /time/4 to /time/6\n"
    "  --fault R=M     route R misbehaves: R is db, db:<collection>, game, game:<path>, files or files:<path>;\n"
    "                  M is ok, status:NNN, stall, slow:MSEC, cut, huge, notjson, wrongtypes or refuse.\n"
    "                  At run time: POST /control/fault {\"route\": R, \"mode\": M}\n"
    "Prints 'kelmo-services ready port=N' (and ' game=N', ' https=N') once serving; ends on SIGTERM or SIGINT.\n";

int Fail(const std::string& message) {
  std::cerr << "kelmo-services: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8123;
  int httpsPort = -1;
  int gamePort = -1;
  std::filesystem::path files, data;
  services::FaultTable faults;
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
      } else if (a == "--game-port" && hasValue) {
        gamePort = std::stoi(args[++i]);
      } else if (a == "--files" && hasValue) {
        files = args[++i];
      } else if (a == "--data" && hasValue) {
        data = args[++i];
      } else if (a == "--fault" && hasValue) {
        const std::string spec = args[++i];
        const size_t eq = spec.find('=');
        const std::string route = spec.substr(0, eq);
        const auto fault = eq == std::string::npos ? std::nullopt : services::Fault::Parse(spec.substr(eq + 1));
        if (!fault || !services::FaultTable::IsRouteName(route)) return Fail("bad --fault '" + spec + "'");
        faults.Set(route, *fault);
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
  if (gamePort > 65535) return Fail("--game-port must be 0 to 65535");

  const services::DataFolder folder(data);
  if (!data.empty()) {
    std::string problem;
    if (!folder.Prepare(problem)) return Fail(problem);
    if (files.empty()) files = folder.Files();
  }
  services::DocumentStore documents(folder);
  services::GameServer game(folder, clock);
  if (std::string problem; !game.Load(problem)) return Fail(problem);

  // Signals are taken by sigwait below; every thread started after this inherits the mask. A stop signal
  // that the starting shell chose to ignore would be dropped unseen, so both get their default back.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A client that hangs up while an answer is written ends that answer, not the stand-in.
  std::signal(SIGPIPE, SIG_IGN);

  services::WebHost web({behaviours, clock, files, documents, game, faults});
  services::NtpResponder ntp(behaviours, clock);
  // The HTTP port picks the number; the four NTP sockets must then get the same one.
  int bound = -1;
  for (int attempt = 0; attempt < 20 && bound < 0; ++attempt) {
    web.Unbind();
    const int candidate = web.Bind(port);
    if (candidate < 0) break;
    if (ntp.Bind(static_cast<uint16_t>(candidate))) {
      bound = candidate;
    } else if (port != 0) {
      break;
    }
  }
  if (bound < 0) return Fail("port " + std::to_string(port) + " is taken");
  int boundGame = -1;
  if (gamePort >= 0) {
    boundGame = web.Bind(gamePort);
    if (boundGame < 0) return Fail("game port " + std::to_string(gamePort) + " is taken");
  }
  int boundHttps = -1;
  if (httpsPort >= 0) {
    boundHttps = web.BindTls(httpsPort);
    if (boundHttps < 0) return Fail("the TLS port cannot be opened");
  }

  web.Start();
  ntp.Start();
  std::cout << "kelmo-services ready port=" << bound;
  if (boundGame >= 0) std::cout << " game=" << boundGame;
  if (boundHttps >= 0) std::cout << " https=" << boundHttps;
  std::cout << std::endl;

  int signal = 0;
  sigwait(&stopSignals, &signal);
  ntp.Stop();
  web.Stop();
  game.Flush();
  return 0;
}
