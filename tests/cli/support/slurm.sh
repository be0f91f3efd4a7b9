# A single-node Slurm cluster of the test's own: munged with its own key and socket, slurmctld and
# slurmd from Debian's packages, every file (configuration, state, spool, logs) in a folder of the
# test, on free high ports, no accounting. Sourced by the recipe tests; needs skip() and
# service_failed() from recipes.sh.
#
# start_slurm DIR starts it and exports SLURM_CONF, so sbatch, squeue and sinfo reach it; the node
# has the machine's cores. stop_slurm cancels what still runs and ends the three daemons.

slurm_daemon_pid() { cat "$KDO_SLURM_DIR/run/$1.pid" 2> /dev/null || true; }

start_slurm() {
  local dir=$1
  local tool
  for tool in munged mungekey slurmctld slurmd sbatch squeue sinfo scancel; do
    PATH=$PATH:/usr/sbin command -v "$tool" > /dev/null ||
      skip "no $tool (Debian packages munge, slurmctld, slurmd, slurm-client)"
  done
  [[ $(id -u) -eq 0 ]] || skip "slurmd runs batch jobs as their user and must be started by root"

  KDO_SLURM_DIR=$dir
  mkdir -p "$dir"/{munge,run,state,spool,log}
  # munged checks the modes of its folders: the key private, the socket's folder open to all.
  chmod 755 "$dir" "$dir/run"
  chmod 700 "$dir/munge"
  /usr/sbin/mungekey --create --keyfile="$dir/munge/munge.key"
  /usr/sbin/munged --key-file="$dir/munge/munge.key" --socket="$dir/run/munge.sock" \
    --pid-file="$dir/run/munged.pid" --log-file="$dir/log/munged.log" --seed-file="$dir/munge/seed" ||
    service_failed "munged did not start" "$dir/log/munged.log"

  local cpus port
  cpus=$(nproc)
  port=$((20000 + RANDOM % 40000))
  cat > "$dir/slurm.conf" << CONF
ClusterName=kdotest
SlurmctldHost=localhost(127.0.0.1)
SlurmctldPort=$port
SlurmdPort=$((port + 1))
SlurmUser=$(id -un)
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$dir/run/munge.sock
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/run/slurmctld.pid
SlurmdPidFile=$dir/run/slurmd.pid
SlurmctldLogFile=$dir/log/slurmctld.log
SlurmdLogFile=$dir/log/slurmd.log
ProctrackType=proctrack/pgid
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
MpiDefault=none
SwitchType=switch/none
ReturnToService=2
KillWait=5
MinJobAge=300
NodeName=kdonode NodeHostname=localhost NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=kdo Nodes=kdonode Default=YES MaxTime=INFINITE State=UP
CONF
  export SLURM_CONF=$dir/slurm.conf
  /usr/sbin/slurmctld -f "$SLURM_CONF" || service_failed "slurmctld did not start" "$dir/log/slurmctld.log"
  /usr/sbin/slurmd -f "$SLURM_CONF" -N kdonode || service_failed "slurmd did not start" "$dir/log/slurmd.log"
  local wait
  for wait in $(seq 100); do
    [[ $(sinfo -h -n kdonode -o %t 2> /dev/null) == idle ]] && return 0
    sleep 0.2
  done
  service_failed "the test's Slurm node did not come up: $(sinfo -h -o '%t %E' 2>&1 | head -n 1)" \
    "$dir/log/slurmctld.log" "$dir/log/slurmd.log" "$dir/log/munged.log"
}

stop_slurm() {
  [[ -n ${KDO_SLURM_DIR:-} ]] || return 0
  scancel --full --quiet --partition kdo 2> /dev/null || true
  local daemon pid
  for daemon in slurmd slurmctld; do
    pid=$(slurm_daemon_pid "$daemon")
    [[ -z $pid ]] || kill "$pid" 2> /dev/null || true
  done
  for daemon in slurmd slurmctld; do
    pid=$(slurm_daemon_pid "$daemon")
    while [[ -n $pid ]] && kill -0 "$pid" 2> /dev/null; do sleep 0.1; done
  done
  /usr/sbin/munged --socket="$KDO_SLURM_DIR/run/munge.sock" --stop > /dev/null 2>&1 || true
  KDO_SLURM_DIR=
}
