#pragma once

// What the retune dialog asks of the window whose neck it retunes.

class QString;

class TuningTarget
{
public:
    virtual void tuneStandard() = 0;
    // Moves the markers of one string (0 = low E ... 5 = high E) by offset semitones.
    virtual void tuneAltString(int string, int offset) = 0;
    // The same for each string by name, low E first.
    void tuneAltE(int offset) { tuneAltString(0, offset); }
    void tuneAltA(int offset) { tuneAltString(1, offset); }
    void tuneAltD(int offset) { tuneAltString(2, offset); }
    void tuneAltG(int offset) { tuneAltString(3, offset); }
    void tuneAltB(int offset) { tuneAltString(4, offset); }
    void tuneAltE2(int offset) { tuneAltString(5, offset); }
    virtual void setStringLetter(int string, const QString &letter) = 0;
    virtual void setTuningText(const QString &text) = 0;

protected:
    ~TuningTarget() = default;
};
