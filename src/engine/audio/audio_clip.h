// A sound of `assets/audio/`, by name. Its data is loaded when it is first played, and shared by all its copies.
#pragma once

#include <filesystem>
#include <string>

namespace mirelo {

class AudioClip {
public:
    // Throws one readable line when there is no such file.
    explicit AudioClip(std::string name);

    const std::string& Name() const { return name; }
    std::filesystem::path File() const;

    bool IsLoaded() const;
    void Release() const;  // frees the data, which ends the sound wherever it is playing

    bool operator==(const AudioClip&) const = default;

private:
    std::string name;
};

}  // namespace mirelo
