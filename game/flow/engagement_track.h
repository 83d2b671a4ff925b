#pragma once
// Play time of one view in this run; passes each minute milestone once.
#include <cstdint>
#include <string>
#include <vector>

class EngagementTrack {
 public:
  EngagementTrack() = default;
  EngagementTrack(std::string trackName, std::vector<int32_t> times)
      : name(std::move(trackName)), engagementTimes(std::move(times)) {}

  // Adds the frame time; at most one milestone passes per call.
  void Track(float deltaTime);

  std::string name;
  std::vector<int32_t> engagementTimes;
  float timePlay = 0;
};
