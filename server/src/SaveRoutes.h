#pragma once
// The cloud save (see SaveMerge for how two devices' saves join).
//   GET /v1/save                         -> {"version","save"} (version 0: none yet)
//   PUT /v1/save  If-Match: VERSION
//       {"save":{...},"ledger":[...]}    -> {"version","save","applied"}
//       412 {"version","save"} when the stored version is another; 428 without If-Match
#include "src/HttpApi.h"

namespace hhs {

class SaveRoutes {
public:
    static void Register(HttpApi& api, Service& service);

private:
    static Reply Get(Service& s, Call& call);
    static Reply Put(Service& s, Call& call);
};

}  // namespace hhs
