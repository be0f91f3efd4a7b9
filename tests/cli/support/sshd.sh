# An SSH server of the test's own on 127.0.0.1: its own host key, user key, sshd_config and known
# hosts in a folder of the test, on a free high port; nothing of the machine's ssh setup is read or
# changed. Sourced by the recipe tests; needs skip() and service_failed() from recipes.sh.
#
# start_sshd DIR ENV... starts it; afterwards the host alias "kdo-node" reaches it through
# $KDO_SSH_CONFIG, and each VAR=VALUE of ENV is set in the sessions it opens (sshd's SetEnv), so a
# remote command finds the program and the test's folders. stop_sshd ends it.

start_sshd() {
  local dir=$1
  shift
  local sshd=/usr/sbin/sshd
  [[ -x $sshd ]] || skip "no SSH server ($sshd; Debian package openssh-server)"
  command -v ssh > /dev/null || skip "no ssh client (Debian package openssh-client)"
  command -v ssh-keygen > /dev/null || skip "no ssh-keygen (Debian package openssh-client)"
  # sshd wants its privilege separation folder even with a config of its own; the package's service
  # makes it at boot, which a container without services never does.
  if [[ ! -d /run/sshd ]]; then
    [[ $(id -u) -eq 0 ]] || skip "/run/sshd is missing and only root may make it"
    mkdir -p -m 0755 /run/sshd
  fi

  mkdir -p "$dir"
  chmod 700 "$dir"
  ssh-keygen -q -t ed25519 -N '' -C kdo-test-host -f "$dir/host_key"
  ssh-keygen -q -t ed25519 -N '' -C kdo-test-user -f "$dir/user_key"
  cp "$dir/user_key.pub" "$dir/authorized_keys"

  local user port tries
  user=$(id -un)
  for tries in 1 2 3 4 5 6 7 8; do
    port=$((20000 + RANDOM % 40000))
    {
      echo "Port $port"
      echo "ListenAddress 127.0.0.1"
      echo "HostKey $dir/host_key"
      echo "PidFile $dir/sshd.pid"
      echo "AuthorizedKeysFile $dir/authorized_keys"
      echo "AllowUsers $user"
      echo "PasswordAuthentication no"
      echo "KbdInteractiveAuthentication no"
      echo "PubkeyAuthentication yes"
      echo "PermitRootLogin prohibit-password"
      echo "UsePAM no"
      echo "StrictModes no"
      echo "Subsystem sftp internal-sftp"
      echo "LogLevel ERROR"
      (($# == 0)) || echo "SetEnv $*"
    } > "$dir/sshd_config"
    # -D: no fork, so the test holds its process; -e: its errors go to the log file.
    "$sshd" -D -e -f "$dir/sshd_config" 2>> "$dir/sshd.log" &
    KDO_SSHD_PID=$!
    {
      echo "Host kdo-node"
      echo "  HostName 127.0.0.1"
      echo "  Port $port"
      echo "  User $user"
      echo "  IdentityFile $dir/user_key"
      echo "  IdentitiesOnly yes"
      echo "  UserKnownHostsFile $dir/known_hosts"
      echo "  StrictHostKeyChecking yes"
      echo "  BatchMode yes"
      echo "  LogLevel ERROR"
    } > "$dir/ssh_config"
    echo "[127.0.0.1]:$port $(cat "$dir/host_key.pub")" > "$dir/known_hosts"
    KDO_SSH_CONFIG=$dir/ssh_config
    local wait
    for wait in $(seq 50); do
      kill -0 "$KDO_SSHD_PID" 2> /dev/null || break
      if ssh -F "$KDO_SSH_CONFIG" kdo-node true 2> "$dir/ssh.log"; then
        return 0
      fi
      sleep 0.1
    done
    stop_sshd
  done
  service_failed "the test's SSH server did not start (8 ports tried)" "$dir/sshd.log" "$dir/ssh.log"
}

stop_sshd() {
  if [[ -n ${KDO_SSHD_PID:-} ]]; then
    kill "$KDO_SSHD_PID" 2> /dev/null || true
    wait "$KDO_SSHD_PID" 2> /dev/null || true
    KDO_SSHD_PID=
  fi
}
