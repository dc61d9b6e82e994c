// hexhunt-server: the game's accounts, cloud saves and leaderboards over HTTP, on
// PostgreSQL and Redis. It applies the migrations, serves until SIGINT or SIGTERM
// and then finishes the calls in progress.
#include <pthread.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <thread>

#include "src/AccountRoutes.h"
#include "src/HttpApi.h"
#include "src/Log.h"
#include "src/Migrations.h"
#include "src/SaveRoutes.h"
#include "src/ScoreRoutes.h"
#include "src/ServiceRoutes.h"

using namespace hhs;

namespace {
int ApplyMigrations(const Service& service) {
    // A database that is still starting gets a few seconds.
    for (int attempt = 0;; ++attempt) {
        try {
            auto connection = service.postgres.Open();
            return Migrations::Apply(*connection, service.settings.migrations);
        } catch (const pqxx::broken_connection& e) {
            if (attempt >= 20) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }
}

/// SIGINT and SIGTERM reach one thread, which stops the server.
sigset_t BlockStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    return stop;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"hexhunt-server: accounts, cloud saves and leaderboards for hexhunt"};
    std::string settingsFile;
    ServerSettings s;
    app.add_option("--settings", settingsFile, "a JSON file of settings")->check(CLI::ExistingFile);
    auto* host = app.add_option("--host", s.host, "the address to listen on (127.0.0.1)");
    auto* port = app.add_option("--port", s.port, "the port (8085; 0 takes a free one)");
    auto* postgres = app.add_option("--postgres", s.postgres, "the PostgreSQL connection string");
    auto* redisHost = app.add_option("--redis-host", s.redisHost, "Redis's address");
    auto* redisPort = app.add_option("--redis-port", s.redisPort, "Redis's port");
    auto* migrations = app.add_option("--migrations", s.migrations, "the folder of migrations");
    auto* offset = app.add_option("--clock-offset", s.clockOffsetSeconds,
                                  "seconds added to the clock (for tests)");
    CLI11_PARSE(app, argc, argv);
    try {
        if (!settingsFile.empty()) {
            // The file first, then whatever the command line named over it.
            ServerSettings fromFile;
            fromFile.Load(settingsFile);
            ServerSettings given = s;
            s = fromFile;
            if (*host) s.host = given.host;
            if (*port) s.port = given.port;
            if (*postgres) s.postgres = given.postgres;
            if (*redisHost) s.redisHost = given.redisHost;
            if (*redisPort) s.redisPort = given.redisPort;
            if (*migrations) s.migrations = given.migrations;
            if (*offset) s.clockOffsetSeconds = given.clockOffsetSeconds;
        }
        s.Check();
        sigset_t stop = BlockStopSignals();
        Service service(s);
        int applied = ApplyMigrations(service);
        Log::Info("schema ready (" + std::to_string(applied) + " migrations applied now)");
        HttpApi api(service);
        AccountRoutes::Register(api, service);
        SaveRoutes::Register(api, service);
        ScoreRoutes::Register(api, service);
        ServiceRoutes::Register(api, service);
        if (!api.Bind()) {
            Log::Error("cannot listen on " + s.host + ":" + std::to_string(s.port));
            return 1;
        }
        std::thread stopper([&api, stop] {
            int signal = 0;
            sigwait(&stop, &signal);
            Log::Info("stopping on signal " + std::to_string(signal));
            api.Stop();
        });
        Log::Info("listening on " + s.host + ":" + std::to_string(api.port()));
        std::cout << "listening on " << s.host << ":" << api.port() << std::endl;
        api.Serve();
        // Serve returned: stopped by the signal, or failed; either way the stopper is released.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
        Log::Info("stopped");
        return 0;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return 1;
    }
}
