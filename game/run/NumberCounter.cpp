#include "game/run/NumberCounter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"

namespace game {

void NumberCounter::declare(engine::Fields& fields) {
    fields.add("numbertext", numbertext, "the label that shows the number");
    fields.add("time", time, "the share of the way to the target covered per second");
    fields.add("value", value, "the step AddNumber adds to the target");
    fields.add("rattern", rattern, "the rattle sound played while the number moves");
    fields.add("u", u, "2 while the rattle plays, 1 after it was stopped, 0 before");
    fields.add("desiredNumber", desiredNumber, "the number the counter runs to");
    fields.add("initialNumber", initialNumber, "the number the current move started from");
    fields.add("currentNumber", currentNumber, "the number shown");
    fields.op_float("setNumber", "runs the counter from the number shown to the given one",
                    [this](float v) { setNumber(v); });
    fields.op("AddNumber", "raises the target by the step value", [this] { AddNumber(); });
}

void NumberCounter::setNumber(float target) {
    initialNumber = currentNumber;
    desiredNumber = target;
}

void NumberCounter::AddNumber() {
    initialNumber = currentNumber;
    desiredNumber = desiredNumber + value;
}

void NumberCounter::update() {
    if (currentNumber == desiredNumber) {
        // Arrived: the rattle stops once and the label keeps the last text it was given.
        if (u != 1) {
            if (rattern != nullptr) rattern->stop();
            u = 1;
        }
        return;
    }
    if (u != 2) {
        if (rattern != nullptr) rattern->play();
        u = 2;
    }
    // The step is a share of the whole move, so every move takes the same time whatever
    // its length; the limit lands the number exactly on its target.
    const float dt = delta_time();
    const float before = currentNumber;
    if (initialNumber < desiredNumber) {
        currentNumber += time * dt * (desiredNumber - initialNumber);
        if (currentNumber > desiredNumber) currentNumber = desiredNumber;
    } else {
        currentNumber -= time * dt * (initialNumber - desiredNumber);
        if (currentNumber < desiredNumber) currentNumber = desiredNumber;
    }
    // A move restarted every frame (the lost panel after a time-up) takes ever smaller steps;
    // once a step is too small to change the float, the number would stall just short of its
    // target with the rattle looping for ever. Such a number has arrived. A paused frame
    // (no time passed) is not a stall.
    if (currentNumber == before && dt > 0.0f && time > 0.0f) currentNumber = desiredNumber;
    if (numbertext != nullptr) numbertext->set_text(engine::format_0(currentNumber));
}

}  // namespace game
