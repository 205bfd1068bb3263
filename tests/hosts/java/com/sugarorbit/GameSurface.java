package com.sugarorbit;

/** What a GL surface calls to run the game, all on the thread that has the context. */
public final class GameSurface {
    public static final int ACTION_DOWN = 0;
    public static final int ACTION_UP = 1;
    public static final int ACTION_MOVE = 2;
    public static final int ACTION_CANCEL = 3;

    public static native boolean nativeStart(Object activity, String assetFolder, String dataFolder);
    public static native int[] nativeSurfaceFormat();
    public static native boolean nativeSurfaceCreated();
    public static native void nativeSurfaceChanged(int width, int height);
    public static native boolean nativeDrawFrame(long frameNanos);
    public static native void nativeTouch(int action, int finger, float x, float y);
    public static native void nativeEnterBackground();
    public static native void nativeEnterForeground();
}
