package wbm.tools;

public final class StatisticsLog {
    public static native void nativeInit(String url, String extraParams, String verifyKey);
}
