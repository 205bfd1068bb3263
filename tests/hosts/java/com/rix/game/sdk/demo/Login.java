package com.rix.game.sdk.demo;

public final class Login {
    public static native void goGame();
    public static native void goGameFailed();
    public static native void logoutGame();
    public static native void logoutGameFailed();
}
