#pragma once
// What is not an account's own data:
//   GET  /v1/config   the remote settings (the server's file, as JSON)
//   POST /v1/events   analytics lines, one JSON object a line, at most 256 KiB a batch,
//                     stored under the UTC day they arrived -> {"stored": n}
//   GET  /healthz     {"postgres","redis"}: 200 when both answer, else 503
//   GET  /metrics     Prometheus text
#include "src/HttpApi.h"

namespace hhs {

class ServiceRoutes {
public:
    static void Register(HttpApi& api, Service& service);

private:
    static Reply Events(Service& s, Call& call);
    static Reply Health(Service& s);
};

}  // namespace hhs
