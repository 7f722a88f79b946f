# shellcheck shell=bash
# Sets a tablet up against the stand-in server. Source it after common.sh.

# start_demo PRESET DIR VARIANT
#
# Starts the server, which ends with the script, and writes DIR/descriptor.json and the settings file in DIR/storage.
start_demo() {
    local build=build/$1 directory=$2 variant=$3 address certificate runtime
    mkdir -p "$directory/storage"
    coproc demo_server { exec "$build/bin/tarvex-demo-server" --account "$build/sample" --port 0 --state "$directory/server"; }
    # shellcheck disable=SC2154,SC2064 # set by coproc, and meant as it is now
    trap "kill $demo_server_PID 2>/dev/null" EXIT
    read -r -t 30 address <&"${demo_server[0]}" || fail "the stand-in server did not start"
    read -r _ certificate <&"${demo_server[0]}"

    case $variant in
    desktop) runtime=LNX ;;
    ios) runtime=IOS ;;
    *) runtime=AND ;;
    esac
    local host=${address#https://}
    cat >"$directory/descriptor.json" <<JSON
{
    "identifier": "com.tarvex.$variant",
    "version": "1.0.0",
    "runtime": "$runtime",
    "centralServer": "$host",
    "trustedCertificate": "$(realpath "$certificate")"
}
JSON

    # The port is a new one each time; whatever else the application has saved stays.
    local settings=$directory/storage/tq_settings.json
    if grep -qs '"appserver"' "$settings"; then
        sed -i -E "s/(\"appserver\": ?\")[^\"]*/\1$host/" "$settings"
    else
        echo "{\"appserver\": \"$host\", \"businessname\": \"$(account_setting businessName)\"}" >"$settings"
    fi
}

account_setting() {
    sed -n -E "s/.*\"$1\": \"([^\"]*)\".*/\1/p" demo/sample/account.json
}
