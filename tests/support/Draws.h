// Says which random draws come next, for as long as it lives.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "toolkit/math/Random.h"

// Answers random draws from a queue in the given order. A draw too many fails the test and returns
// 0; the destructor first detaches the source, which refers to this object, then fails if values
// are left.
class Draws {
public:
    Draws(std::initializer_list<int> values) : left(values) {
        math::setRandomSource([this] {
            if (left.empty()) {
                ADD_FAILURE() << "One random draw too many";
                return 0;
            }
            const int next = left.front();
            left.pop_front();
            return next;
        });
    }

    ~Draws() {
        math::setRandomSource({});
        EXPECT_TRUE(left.empty()) << "Too few random draws";
    }

private:
    std::deque<int> left;
};
