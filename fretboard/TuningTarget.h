#pragma once

// What the retune dialog asks of the window whose neck it retunes.

class QString;

class TuningTarget
{
public:
    virtual void tuneStandard() = 0;
    // Each moves one string's markers, low E first, by offset semitones.
    virtual void tuneAltE(int offset) = 0;
    virtual void tuneAltA(int offset) = 0;
    virtual void tuneAltD(int offset) = 0;
    virtual void tuneAltG(int offset) = 0;
    virtual void tuneAltB(int offset) = 0;
    virtual void tuneAltE2(int offset) = 0;
    virtual void setStringLetter(int string, const QString &letter) = 0;
    virtual void setTuningText(const QString &text) = 0;

protected:
    ~TuningTarget() = default;
};
