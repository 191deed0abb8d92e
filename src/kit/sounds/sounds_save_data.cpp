/*
 * Ties the two volume fields, by name, to the range from 0 to 1.
 */
#include "kit/sounds/sounds_save_data.hpp"

namespace kit {

SoundsSaveData::SoundsSaveData(const std::string& key, Data defaultValue)
    : SaveData(key, defaultValue,
               SaveRule::OfFields({{"musicVolume", SaveRange{0, 1}}, {"soundsVolume", SaveRange{0, 1}}})) {}

}  // namespace kit
