#pragma once

// Whether a print is taking its pictures of the scene, during which the screen keeps what it
// shows: an export's cooperative thread lets events run between sprites, and a frame drawn
// meanwhile would take the tessels' print pictures. Prints may nest.
class qnCanvasPrinting {
public:
    bool IsHoldingScreen() const { return _holds > 0; }

    // Holds the screen still while it lives.
    class ScreenHold {
    public:
        explicit ScreenHold(qnCanvasPrinting& printing) : _printing(printing) { ++_printing._holds; }
        ~ScreenHold() { --_printing._holds; }
        ScreenHold(const ScreenHold&) = delete;
        ScreenHold& operator=(const ScreenHold&) = delete;

    private:
        qnCanvasPrinting& _printing;
    };
    [[nodiscard]] ScreenHold HoldScreen() { return ScreenHold(*this); }

private:
    int _holds = 0;
};
