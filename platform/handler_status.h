#ifndef ORRELIN_PLATFORM_HANDLER_STATUS_H
#define ORRELIN_PLATFORM_HANDLER_STATUS_H

// What an event handler of the shell answers: handled, or not handled so
// that the layer's default handling sees the event ('quit' ends the loop; a
// key goes on to the widget under focus).

constexpr int handled = 0;
constexpr int not_handled = -9874;

#endif
