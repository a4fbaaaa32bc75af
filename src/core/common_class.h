// Amounts and times as text, and the emptying of parents.
#pragma once

#include <string>

namespace mirelo {

class Node;
class Pool;

class CommonClass {
public:
    static std::string SecondToTime(float seconds);    // "01:01:01"
    static std::string BigIntToString(double number);  // "999", "1.00a", "1.23b" ... "1000.00i"

    static void ClearChildTransform(Node& transform);
    static void ReturnChildTransform(Node& transform, Pool& targetPool);
    // Empties the skill bar: its locked and empty slots go back to their pools, the skills under `skillHolder`.
    static void ReturnSkillObjectChildTransform(Node& transform, Node& skillHolder);
};

}  // namespace mirelo
