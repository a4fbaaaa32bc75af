// The sound output. Without a device it is silent, and clips and sources work all the same.
#pragma once

#include <memory>

#include <sigc++/signal.h>

#include "engine/base/service.h"

namespace mirelo {

class AudioClip;
class AudioDevice;

class Audio : public Service<Audio> {
public:
    // A device that cannot be opened is logged, and is no error.
    explicit Audio(bool openDevice);
    ~Audio();

    // Null when there is none, or no `Audio` at all.
    static AudioDevice* Device();

    sigc::signal<void(const AudioClip&)> played;  // every clip that an enabled source is asked to play

private:
    std::unique_ptr<AudioDevice> device;
};

}  // namespace mirelo
