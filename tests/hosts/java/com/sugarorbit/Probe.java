package com.sugarorbit;

/** Stands in for the device and for the player's eyes. A real host has no need of it. */
final class Probe {
    /** Throws the calling thread's GL context away, if it has one, and makes a new one current. */
    static native boolean replaceContext(int width, int height);
    /** A checksum of the pixels that were drawn last; 0 when all are black. */
    static native int drawnPixels();
    /** The middle of the shown button with this tag, in pixels from the top left; null without one. */
    static native float[] locate(int tag);
    static native boolean showsText(String text);
    static native int saved(String key);
    /** Whether the game's bridge finds this static method. */
    static native boolean bridgeHas(String classPath, String name, String signature);
}
