// The way to a backend: one request at a time, waiting for its answer.
#pragma once

#include "server/protocol.h"

namespace mirelo {

class Transport {
public:
    virtual ~Transport() = default;

    virtual ApiAnswer Exchange(const ApiRequest& request) = 0;
    // Called from another thread, to cut an exchange short.
    virtual void Abort() {}
};

}  // namespace mirelo
