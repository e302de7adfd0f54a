#pragma once
// The rules every stage table keeps, checked record by record: the record
// reads and its shuffle is plain, difficulty never falls, the terms follow
// from the difficulty, and no stage repeats another's layout.

#include <string>
#include <vector>

namespace tools {

class TwoCubeDistances;

// One line per broken rule, starting with the rule's name and the stage
// number ("merges 14: ..."); empty when the table keeps every rule. With
// `distances`, a 2x2x2 shuffle must also be exactly as long as its distance.
std::vector<std::string> StageTableBreaks(int cubeSize, const std::vector<std::string>& records,
                                          const TwoCubeDistances* distances);

}  // namespace tools
